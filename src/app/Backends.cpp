#include "app/Backends.h"

#include "backends/headless/HeadlessHost.h"
#include "backends/http/CurlClient.h"
#include "platform/core/Backend.h"

void InstallHeadlessBackends() {
  Backend<Host>::Install<HeadlessHost>();
  Backend<HttpClient>::Install<http::CurlClient>();
}

#include "backends/http/CurlClient.h"

#include <curl/curl.h>

#include <memory>

namespace http {
namespace {

/// That the answer has begun is all we want to know, so the first byte of its body ends the transfer.
size_t RefuseBody(char*, size_t, size_t, void*) { return 0; }

}  // namespace

bool CurlClient::Open(const std::string& url, std::chrono::milliseconds limit) {
  const std::unique_ptr<CURL, void (*)(CURL*)> request(curl_easy_init(), curl_easy_cleanup);
  if (!request) return false;
  curl_easy_setopt(request.get(), CURLOPT_URL, url.c_str());
  curl_easy_setopt(request.get(), CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(request.get(), CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
  curl_easy_setopt(request.get(), CURLOPT_TIMEOUT_MS, static_cast<long>(limit.count()));
  // Otherwise a name lookup that hangs is waited for, whatever the limit.
  curl_easy_setopt(request.get(), CURLOPT_QUICK_EXIT, 1L);
  curl_easy_setopt(request.get(), CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(request.get(), CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(request.get(), CURLOPT_WRITEFUNCTION, RefuseBody);
  const CURLcode result = curl_easy_perform(request.get());
  return result == CURLE_OK || result == CURLE_WRITE_ERROR;
}

}  // namespace http

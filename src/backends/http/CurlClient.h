// The connectivity probe's request, on libcurl.
#pragma once

#include "platform/application/Host.h"

namespace http {

class CurlClient final : public HttpClient {
 public:
  bool Open(const std::string& url, std::chrono::milliseconds limit) override;
};

}  // namespace http

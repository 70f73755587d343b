// What the engine asks of the machine that it runs on.
#pragma once

#include <chrono>
#include <string>

#include "platform/input/Input.h"

enum class Reachability { NotReachable, CarrierNetwork, LocalNetwork };

class Host {
 public:
  virtual ~Host() = default;

  /// Hands a link to the program that opens its kind; false when that fails.
  virtual bool OpenLink(const std::string& url) = 0;
  virtual Reachability NetworkReachability() = 0;
  /// Whether that button of the mouse (`Key::MouseLeft` or `Key::MouseRight`) is down now, also when it
  /// went down or up while another window had the focus.
  virtual bool IsMouseButtonHeld(Key button) = 0;
};

class HttpClient {
 public:
  virtual ~HttpClient() = default;

  /// Blocks until `url` answers with success (true), or fails or outlasts `limit` (false).
  virtual bool Open(const std::string& url, std::chrono::milliseconds limit) = 0;
};

// The analytics service that follows what the ads earn.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

class FirebaseAnalytics {
 public:
  struct Parameter {
    std::string name;
    std::variant<std::string, double> value;
  };

  virtual ~FirebaseAnalytics() = default;
  virtual void LogEvent(std::string_view name, const std::vector<Parameter>& parameters) = 0;
};

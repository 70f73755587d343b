/*
 * Turns each call to an analytics service into a JSON object and appends it to the file under that
 * service's name. Custom and Firebase events are written at any time, while GameAnalytics events
 * all pass through Send, which drops them until Initialize has been called. The ordered JSON type
 * keeps fields in the order they are added.
 */
#include "backends/local/LocalAnalytics.h"

#include <array>
#include <nlohmann/json.hpp>

namespace local {

using Json = nlohmann::ordered_json;

void LocalCustomEvents::Record(std::string_view name) { file_->Append("engine", name, Json::object()); }

void LocalFirebaseAnalytics::LogEvent(std::string_view name, const std::vector<Parameter>& parameters) {
  Json details = Json::object();
  for (const Parameter& parameter : parameters) {
    // The visit stores each value with its own JSON type; of two parameters with one name, the
    // later value stays.
    std::visit([&](const auto& value) { details[parameter.name] = value; }, parameter.value);
  }
  file_->Append("firebase", name, details);
}

void LocalGameAnalytics::SendDesign(std::string_view id, std::optional<float> value) {
  Json details = {{"id", id}};
  // A value of 0 is still written; only an absent one leaves the field out.
  if (value) details["value"] = *value;
  Send("design", details);
}

void LocalGameAnalytics::SendProgression(ProgressionStatus status, std::string_view first,
                                         std::string_view second, std::string_view third) {
  constexpr std::array kStatuses{"undefined", "start", "complete", "fail"};
  const char* name = kStatuses.at(static_cast<size_t>(status));
  Send("progression", {{"status", name}, {"first", first}, {"second", second}, {"third", third}});
}

void LocalGameAnalytics::SendResource(ResourceFlow flow, std::string_view currency, float amount,
                                      std::string_view itemType, std::string_view itemId) {
  Send("resource", {{"flow", flow == ResourceFlow::Source ? "source" : "sink"},
                    {"currency", currency},
                    {"amount", amount},
                    {"itemType", itemType},
                    {"itemId", itemId}});
}

void LocalGameAnalytics::Send(std::string_view kind, const Json& details) {
  if (initialized_) file_->Append("gameanalytics", kind, details);
}

}  // namespace local

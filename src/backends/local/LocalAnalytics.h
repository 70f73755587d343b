// The three analytics services, each of which only appends its events to the `AnalyticsFile`.
#pragma once

#include <memory>

#include "backends/local/AnalyticsFile.h"
#include "platform/services/CustomEvents.h"
#include "platform/services/FirebaseAnalytics.h"
#include "platform/services/GameAnalytics.h"

namespace local {

// Gives a service its share in the events file. The subclasses use file_ without a check, so it
// must not be null.
template <class Service>
class WritesAnalytics : public Service {
 public:
  explicit WritesAnalytics(std::shared_ptr<AnalyticsFile> file) : file_(std::move(file)) {}

 protected:
  std::shared_ptr<AnalyticsFile> file_;
};

class LocalCustomEvents : public WritesAnalytics<CustomEvents> {
 public:
  using WritesAnalytics::WritesAnalytics;

 private:
  // Custom events carry a name and no details, so an empty object is written with it.
  void Record(std::string_view name) override;
};

class LocalFirebaseAnalytics : public WritesAnalytics<FirebaseAnalytics> {
 public:
  using WritesAnalytics::WritesAnalytics;

  void LogEvent(std::string_view name, const std::vector<Parameter>& parameters) override;
};

class LocalGameAnalytics : public WritesAnalytics<GameAnalytics> {
 public:
  using WritesAnalytics::WritesAnalytics;

  // Writes nothing itself, and calling it again changes nothing.
  void Initialize() override { initialized_ = true; }
  void SendDesign(std::string_view id, std::optional<float> value) override;
  void SendProgression(ProgressionStatus status, std::string_view first, std::string_view second,
                       std::string_view third) override;
  void SendResource(ResourceFlow flow, std::string_view currency, float amount, std::string_view itemType,
                    std::string_view itemId) override;

 private:
  // The one way to the file for design, progression and resource events, so the check of
  // initialized_ stands in one place.
  void Send(std::string_view kind, const nlohmann::ordered_json& details);

  // Once true it stays true; events sent earlier are lost, not kept for later.
  bool initialized_ = false;
};

}  // namespace local

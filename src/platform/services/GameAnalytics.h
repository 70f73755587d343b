// The analytics service that follows how the game is played.
#pragma once

#include <optional>
#include <string_view>

enum class ProgressionStatus { Undefined, Start, Complete, Fail };
/// Whether something was earned or spent.
enum class ResourceFlow { Source, Sink };

class GameAnalytics {
 public:
  virtual ~GameAnalytics() = default;

  /// Events sent before this are dropped. Further calls do nothing.
  virtual void Initialize() = 0;
  virtual void SendDesign(std::string_view id, std::optional<float> value) = 0;
  virtual void SendProgression(ProgressionStatus status, std::string_view first, std::string_view second,
                               std::string_view third) = 0;
  virtual void SendResource(ResourceFlow flow, std::string_view currency, float amount,
                            std::string_view itemType, std::string_view itemId) = 0;
};

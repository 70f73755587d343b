// The game's one door to the GameAnalytics service. Its callers count on it being in the first scene.
#pragma once

#include <string_view>

#include "game/KorvelGameplayKit/Utils/Singleton.h"
#include "platform/services/GameAnalytics.h"

class GAManager : public Singleton<GAManager> {
 public:
  void CustomDesignEvent(std::string_view value);
  void CustomDesignEvent(std::string_view value, float time);
  void NewProgressionEvent(ProgressionStatus status, std::string_view missionNo,
                           std::string_view missionIndex, std::string_view progress);
  void NewResourceEvent(ResourceFlow flowType, std::string_view resourceCurrency, float amount,
                        std::string_view itemType, std::string_view itemId);

 protected:
  void OnCreate() override;
};

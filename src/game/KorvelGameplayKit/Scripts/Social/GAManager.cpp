/*
 * Passes the game's events on unchanged to the analytics backend, which is looked up afresh for
 * each call. The service is initialised when this object is created, so events belong after that.
 */
#include "game/KorvelGameplayKit/Scripts/Social/GAManager.h"

#include "platform/core/Backend.h"

namespace {

GameAnalytics& Service() { return Backend<GameAnalytics>::Get(); }

}  // namespace

void GAManager::OnCreate() {
  // This override replaces the base version, so the base's own setup has to be called explicitly.
  Singleton::OnCreate();
  Service().Initialize();
}

// No value is sent at all, which differs from sending a time of 0.
void GAManager::CustomDesignEvent(std::string_view value) { Service().SendDesign(value, std::nullopt); }

void GAManager::CustomDesignEvent(std::string_view value, float time) { Service().SendDesign(value, time); }

void GAManager::NewProgressionEvent(ProgressionStatus status, std::string_view missionNo,
                                    std::string_view missionIndex, std::string_view progress) {
  Service().SendProgression(status, missionNo, missionIndex, progress);
}

void GAManager::NewResourceEvent(ResourceFlow flowType, std::string_view resourceCurrency, float amount,
                                 std::string_view itemType, std::string_view itemId) {
  Service().SendResource(flowType, resourceCurrency, amount, itemType, itemId);
}

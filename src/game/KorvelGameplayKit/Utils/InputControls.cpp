/*
 * Turns the aim button into the scope overlay and the dial, and keeps the zoom and sensitivity
 * settings. OnFrame follows the button of the player input that GetPlayerInput looks for; for a
 * weapon with an overlay, a press starts a short wait that ends in showing it, and a release
 * cancels that. searching_ and scopeDue_ remember an unfinished search or wait, so that OnEnable
 * can start it again.
 */
#include "game/KorvelGameplayKit/Utils/InputControls.h"

#include "game/KorvelGameplayKit/Scripts/GameplayManager.h"
#include "game/KorvelGameplayKit/Utils/ScopeHandle.h"
#include "game/weapons/PlayerInput.h"
#include "platform/core/Strings.h"
#include "platform/input/Input.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Image.h"

namespace {

/// Time for the rifle to come up to the eye.
constexpr float kScopeDelay = 0.05f;
constexpr float kSearchInterval = 1;

}  // namespace

// Does not call Singleton::OnCreate, so this object goes with its scene and removes no duplicates.
void InputControls::OnCreate() {
  HideSniperControls();
  ShowNormalAim(false);
  aimNormalSensitivity = Prefs::GetFloat(AIMSENS_PREF, aimNormalSensitivity);
  aimZoomSensitivity = Prefs::GetFloat(ZOOMAIMSENS_PREF, aimZoomSensitivity);
  // The widest level comes first, so the last is the minimum and the first the maximum.
  scopeHandle->SetZoomMinMax(zoomLevels.at(zoomLevels.size() - 1), zoomLevels.at(0));
}

// Every screen but the HUD deactivates this object, which ends whatever it was waiting for.
void InputControls::OnEnable() {
  if (searching_) GetPlayerInput();
  if (scopeDue_) ShowSniperControls(kScopeDelay);
}

void InputControls::OnFrame() {
  if (Input::Wheel() != 0) scopeHandle->TurnByWheel(Input::Wheel());
  // Acts only when the button state changes; otherwise each frame would restart the wait and the
  // overlay might never appear.
  if (!playerInput || playerInput->IsAimButtonPressed() == aimOn) return;
  aimOn = !aimOn;
  if (aimOn) {
    ShowSniperControls(kScopeDelay);
  } else {
    HideSniperControls();
  }
}

void InputControls::GetPlayerInput() {
  searching_ = true;
  search_.Stop();
  search_ = StartSequence(FindPlayerInput());
}

Sequence InputControls::FindPlayerInput() {
  while (!playerInput) {
    // The intro still hides the rig when the level starts.
    playerInput = Scenes::FindFirst<PlayerInput>(Search::IncludeInactive);
    co_await WaitSeconds(kSearchInterval);
  }
  searching_ = false;
}

void InputControls::ShowSniperControls(float time) {
  pendingScope_.Stop();
  const auto [hasScope, hasOverlay] = Korvel::GameplayManager::Instance()->IsScopeWeaponSelected();
  if (dial) dial->SetActive(hasScope);
  scopeDue_ = hasOverlay;
  if (scopeDue_) pendingScope_ = StartSequence(ShowScopeAfter(time));
}

Sequence InputControls::ShowScopeAfter(float time) {
  co_await WaitSeconds(time);
  // Cleared only after the wait, so a wait cut off by deactivation is still due.
  scopeDue_ = false;
  sniperScope->Object().SetActive(true);
}

void InputControls::HideSniperControls() {
  if (dial) dial->SetActive(false);
  pendingScope_.Stop();
  scopeDue_ = false;
  // Keeps a later ShowAllControls from bringing the overlay back.
  wasSniperScopeActiveBeforeHiding = false;
  sniperScope->Object().SetActive(false);
}

void InputControls::HideAllControls() {
  wasSniperScopeActiveBeforeHiding = sniperScope->Object().IsActiveSelf();
  sniperScope->Object().SetActive(false);
}

void InputControls::ShowAllControls() {
  if (wasSniperScopeActiveBeforeHiding) sniperScope->Object().SetActive(true);
}

void InputControls::ShowNormalAim(bool show) { normalAim->Object().SetActive(show); }

float InputControls::GetCurrentZoom() const { return scopeHandle->CurrentZoom(); }

int InputControls::GetCurrentZoomLevel() {
  const auto match = std::ranges::find(zoomLevels, static_cast<float>(RoundHalfEven(GetCurrentZoom())));
  if (match != zoomLevels.end()) currentZoomLevel = static_cast<int>(match - zoomLevels.begin());
  return currentZoomLevel;
}

void InputControls::UpdateCurrentZoom(int direction) {
  currentZoomLevel = std::clamp(currentZoomLevel + direction, 0, static_cast<int>(zoomLevels.size()) - 1);
}

void InputControls::UpdateAimSensitivity(float newSens) {
  aimNormalSensitivity = newSens;
  Prefs::SetFloat(AIMSENS_PREF, newSens);
}

void InputControls::UpdateZoomAimSensitivity(float newSens) {
  aimZoomSensitivity = newSens;
  Prefs::SetFloat(ZOOMAIMSENS_PREF, newSens);
}

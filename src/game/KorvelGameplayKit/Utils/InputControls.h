// The aiming part of the HUD: the scope overlay, the crosshair, the zoom levels and the saved look
// sensitivities. Its object is active only during play.
#pragma once

#include <vector>

#include "game/KorvelGameplayKit/Utils/Singleton.h"

class Image;
class PlayerInput;
class ScopeHandle;

class InputControls : public Singleton<InputControls> {
 public:
  static constexpr const char* AIMSENS_PREF = "AIMSENSITIVITY";
  static constexpr const char* ZOOMAIMSENS_PREF = "ZOOMAIMSENSITIVITY";

  float aimNormalSensitivity = 50;
  float aimZoomSensitivity = 40;
  Ref<Image> sniperScope;
  Ref<Image> normalAim;
  /// The mouse wheel turns it too.
  Ref<ScopeHandle> scopeHandle;
  /// Optional: what is seen of the dial. It shows while aiming through any scope, with an overlay or without.
  Ref<SceneObject> dial;
  /// Fields of view in whole degrees, the widest first. Never empty.
  std::vector<float> zoomLevels;

  /// Looks for the player's input until it is found.
  void GetPlayerInput();

  /// Shows the overlay after `time`, if the weapon has one.
  void ShowSniperControls(float time);
  void HideSniperControls();
  /// Hides the overlay until `ShowAllControls`.
  void HideAllControls();
  void ShowAllControls();
  void Reset() { HideSniperControls(); }
  void ShowNormalAim(bool show);

  float GetCurrentZoom() const;
  int GetCurrentZoomLevel();
  void UpdateCurrentZoom(int direction);

  void UpdateAimSensitivity(float newSens);
  void UpdateZoomAimSensitivity(float newSens);
  float GetAimSensitivity() const { return aimNormalSensitivity; }
  float GetZoomAimSensitivity() const { return aimZoomSensitivity; }

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;

 private:
  Sequence FindPlayerInput();
  Sequence ShowScopeAfter(float time);

  Ref<PlayerInput> playerInput;
  bool aimOn = false;
  bool wasSniperScopeActiveBeforeHiding = false;
  int currentZoomLevel = 0;
  bool searching_ = false;
  bool scopeDue_ = false;
  SequenceHandle search_, pendingScope_;
};

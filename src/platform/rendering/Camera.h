// A view of the scene along its object's +Z, over the whole screen or into a texture.
//
// Cameras draw in order of depth. One that a later camera clears away altogether costs nothing.
#pragma once

#include <memory>
#include <optional>

#include "platform/rendering/Environment.h"
#include "platform/scene/Component.h"
#include "platform/scene/Layer.h"

class RenderTexture;

enum class ClearMode {
  Sky,
  SolidColor,
  DepthOnly,  ///< Draws over what the earlier cameras left: the weapon's camera, the UI's.
};

class Camera final : public Component {
 public:
  /// The tag that makes a camera's object the main one. Set it before the camera is enabled.
  static constexpr const char* kMainTag = "MainCamera";

  /// Of the live cameras with the main tag, the one enabled first; none when there is none. Cheap.
  static Ref<Camera> Main();

  /// Pixels from the bottom left of the screen, and in z the distance ahead: negative behind the camera.
  Vec3 WorldToScreen(Vec3 point) const;
  /// The size in pixels of what it draws on.
  Vec2 ViewSize() const;

  /// Vertical, in degrees.
  float fieldOfView = 60;
  float depth = 0;
  LayerMask cullingMask = kAllLayers;
  ClearMode clearMode = ClearMode::Sky;
  Color backgroundColor = kBlack;
  float nearClip = 0.2f;
  float farClip = 3000;
  /// Lets an enabled `PostVolume` on this camera's object take effect.
  bool postProcessing = false;
  /// In place of the scene's.
  std::optional<Atmosphere> atmosphere;
  /// In place of the screen.
  std::shared_ptr<RenderTexture> targetTexture;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct IsMain;

  Roster<Camera>::Seat seat_;
  Roster<Camera, IsMain>::Seat mainSeat_;
};

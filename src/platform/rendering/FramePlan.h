// One frame, culled and sorted, with nothing left to decide: all that a back end needs to draw it.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "platform/rendering/Camera.h"
#include "platform/rendering/Material.h"
#include "platform/rendering/Mesh.h"
#include "platform/rendering/UiDrawList.h"

struct PlannedLight {
  /// A place with w = 1, or the direction toward the light with w = 0.
  Vec4 source{0, 1, 0, 0};
  /// The colour times the intensity, and in w one over the range.
  Vec4 color{0, 0, 0, 0};
};

struct PlannedMesh {
  static constexpr int kMaxLights = 2;

  std::shared_ptr<const Mesh> mesh;
  const Material* material = nullptr;
  /// Into the world: one matrix for a rigid mesh, one for each bone of a skinned one.
  std::vector<Mat4> matrices;
  std::array<PlannedLight, kMaxLights> lights;
  /// For a shadow, the ground under it: the points p with dot(xyz, p) + w = 0.
  Vec4 ground{0, 1, 0, 0};
  float distance = 0;
};

struct ParticleVertex {
  Vec3 position;
  Rgba8 color;
};

struct PlannedParticles {
  /// In the world, three to a triangle.
  std::vector<ParticleVertex> vertices;
  Blend blend = Blend::Transparent;
};

/// Maps brightness onto a ramp between two colours.
struct ColorRamp {
  Color shadows;
  Color highlights;
};

/// One camera's picture. Its parts are drawn in the order they stand here, with the sky behind them.
struct PlannedView {
  /// The sky is a grid over the view, coloured at its corners. Its colour changes fastest with height, across
  /// the horizon, and hardly at all from side to side away from the sun, so it needs fewer columns than rows.
  static constexpr int kSkyRows = 24;
  static constexpr int kSkyColumns = 12;

  std::shared_ptr<const RenderTexture> target;
  Vec3 eye = kZero;
  /// From the world into the camera's frame, and from there into clip space.
  Mat4 view{1};
  Mat4 projection{1};
  ClearMode clearMode = ClearMode::Sky;
  Color background = kBlack;
  Atmosphere atmosphere;
  std::optional<ColorRamp> postEffect;

  /// Nearest first.
  std::vector<PlannedMesh> opaque;
  std::vector<PlannedMesh> shadows;
  /// The opaque meshes that throw those shadows: drawn after them, so that none darkens its own feet.
  std::vector<PlannedMesh> casters;
  /// By their materials' order, then farthest first.
  std::vector<PlannedMesh> blended;
  std::vector<PlannedParticles> particles;
  UiDrawList ui;
};

struct FramePlan {
  Vec2 screenSize{1, 1};
  bool antiAliased = false;
  /// Game time, for the wind.
  float seconds = 0;
  /// Those that draw into textures come first.
  std::vector<PlannedView> views;
  UiDrawList overlay;
};

// Shows a mesh at its object's place, in one draw, while it is enabled and its object is active.
#pragma once

#include <memory>
#include <vector>

#include "platform/rendering/Material.h"
#include "platform/rendering/Mesh.h"
#include "platform/scene/Component.h"

class Armature;

class Renderer final : public Component {
 public:
  Renderer() = default;
  explicit Renderer(std::shared_ptr<const Mesh> shape, std::shared_ptr<Material> look = nullptr)
      : mesh(std::move(shape)), material(std::move(look)) {}

  std::shared_ptr<const Mesh> mesh;
  /// May be swapped at any time. Without one the mesh is lit and opaque in its own colours.
  std::shared_ptr<Material> material;
  /// The objects that bend the mesh, one for each of its rest poses. They are read only when it is seen.
  std::vector<Ref<SceneObject>> bones;
  /// Bends the mesh in place of `bones`, one of its bones for each rest pose. It may sit on another object
  /// of the figure than the renderer does.
  Ref<Armature> armature;
  /// Throws its outline on the environment's ground, at the price of a second draw.
  bool castsShadow = false;
  /// Not drawn from farther than this. A camera that zooms in sees as much farther as it magnifies.
  float drawDistance = 1e9f;
  /// Left out at low quality.
  bool highQualityOnly = false;

 protected:
  void OnEnable() override { seat_.Take(*this); }
  void OnDisable() override { seat_.Leave(); }

 private:
  Roster<Renderer>::Seat seat_;
};

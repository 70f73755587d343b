// Works out one camera's picture: what it sees, in which order, and under which lights.
#pragma once

#include <vector>

#include "platform/rendering/CameraReach.h"
#include "platform/rendering/FramePlan.h"

class Light;
class Renderer;

class ViewPlanner {
 public:
  static PlannedView Plan(const Camera& camera);

 private:
  explicit ViewPlanner(const Camera& camera);

  void Consider(const Renderer& renderer);
  bool IsFar(float distance) const;
  void AddShadow(PlannedMesh shadow, const Pose& pose);
  std::array<PlannedLight, PlannedMesh::kMaxLights> LightsOn(const OrientedBox& box, Layer layer) const;
  void Sort();

  const Camera& camera_;
  const Environment* environment_;
  PlannedView view_;
  CameraReach reach_;
  std::vector<const Light*> lights_;
};

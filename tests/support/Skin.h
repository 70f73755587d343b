// Where a skinned mesh is drawn, worked out on the processor as the graphics device bends it.
#pragma once

#include <vector>

#include "platform/core/Math.h"

class Renderer;

/// Where one of the bones that bend the renderer's mesh stands in the world.
Pose BonePose(const Renderer& renderer, int bone);
/// Each vertex of the mesh in the world; those of a mesh without bones are carried by its object.
std::vector<Vec3> Drawn(const Renderer& renderer);

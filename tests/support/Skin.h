// Where a skinned mesh is drawn, worked out on the processor as the graphics device bends it.
#pragma once

#include <vector>

#include "platform/core/Math.h"

class Renderer;

/// Each vertex of the mesh in the world; those of a mesh without bones are carried by its object.
std::vector<Vec3> Drawn(const Renderer& renderer);

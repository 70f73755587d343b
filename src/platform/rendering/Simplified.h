// Cheaper stand-ins for meshes that are too far away to show their detail.
#pragma once

#include <memory>

#include "platform/rendering/Mesh.h"

namespace Simplified {

/// The same shape and bones with the vertices that lie close together merged. It is made at the first call
/// and kept with `mesh`.
const std::shared_ptr<const Mesh>& Of(const Mesh& mesh);
/// A squat double pyramid within the cube from -1 to 1: from afar it throws much the shadow of any animal.
const std::shared_ptr<const Mesh>& Lump();

}  // namespace Simplified

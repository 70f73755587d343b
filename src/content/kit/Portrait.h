// Pictures of meshes for the menus, painted without the graphics device.
#pragma once

#include "platform/rendering/Bitmap.h"
#include "platform/rendering/Mesh.h"

namespace content {

/// Paints `mesh` in studio light, turned by `turn` and seen along +Z without perspective. It fills the
/// picture but for a margin, with a pale rim that sets it off from a dark card.
void PaintPortrait(Bitmap& picture, const Mesh& mesh, Quat turn);

}  // namespace content

// A mesh on the graphics device, packed small.
#pragma once

#include "backends/gles/Geometry.h"

struct Mesh;

namespace gles {

class DeviceMesh final : public Geometry {
 public:
  explicit DeviceMesh(const Mesh& mesh);
};

}  // namespace gles

// The ground as a grid of heights.
//
// Sample (0, 0) lies at the origin, columns run along +X and rows along +Z. Every cell is two triangles
// that share the diagonal from (column + 1, row) to (column, row + 1): a mesh that is to match what
// walkers and shots meet must be cut the same way.
#pragma once

#include <vector>

#include "platform/core/Math.h"

struct HeightField {
  /// At least 2 each.
  int columns = 0;
  int rows = 0;
  /// From one sample to the next.
  float spacing = 1;
  /// Row after row.
  std::vector<float> heights;

  float Sample(int column, int row) const { return heights[static_cast<size_t>(row) * columns + column]; }
  /// Beyond the edge the ground carries on level, so nobody falls off the world.
  float HeightAt(float x, float z) const;
};

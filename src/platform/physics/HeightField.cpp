/*
 * Clamps a point to the grid and blends the three corners of the triangle it falls in.
 */
#include "platform/physics/HeightField.h"

float HeightField::HeightAt(float x, float z) const {
  const float across = std::fmin(std::fmax(x / spacing, 0.0f), columns - 1.0f);
  const float along = std::fmin(std::fmax(z / spacing, 0.0f), rows - 1.0f);
  // On the far edge of 5 columns, across is 4; column stays 3 with u = 1, so column + 1 still
  // exists.
  const int column = std::min(static_cast<int>(across), columns - 2);
  const int row = std::min(static_cast<int>(along), rows - 2);
  const float u = across - column;
  const float v = along - row;

  const float right = Sample(column + 1, row);
  const float ahead = Sample(column, row + 1);
  if (u + v <= 1) return Sample(column, row) * (1 - u - v) + right * u + ahead * v;
  return Sample(column + 1, row + 1) * (u + v - 1) + right * (1 - v) + ahead * (1 - u);
}

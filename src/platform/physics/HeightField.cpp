#include "platform/physics/HeightField.h"

namespace {

/// The triangle under a point: the height there, and how it rises for each sample along X and Z.
struct Facet {
  float height;
  Vec2 rise;
};

Facet FacetAt(const HeightField& field, float x, float z) {
  const float across = std::fmin(std::fmax(x / field.spacing, 0), field.columns - 1);
  const float along = std::fmin(std::fmax(z / field.spacing, 0), field.rows - 1);
  const int column = std::min(static_cast<int>(across), field.columns - 2);
  const int row = std::min(static_cast<int>(along), field.rows - 2);
  const Vec2 inCell(across - column, along - row);

  const float right = field.Sample(column + 1, row);
  const float ahead = field.Sample(column, row + 1);
  if (inCell.x + inCell.y <= 1) {
    const float corner = field.Sample(column, row);
    const Vec2 rise(right - corner, ahead - corner);
    return {corner + glm::dot(rise, inCell), rise};
  }
  const float corner = field.Sample(column + 1, row + 1);
  const Vec2 rise(corner - ahead, corner - right);
  return {corner + glm::dot(rise, inCell - 1.0f), rise};
}

}  // namespace

float HeightField::HeightAt(float x, float z) const { return FacetAt(*this, x, z).height; }

Vec3 HeightField::NormalAt(float x, float z) const {
  const Vec2 rise = FacetAt(*this, x, z).rise;
  return glm::normalize(Vec3(-rise.x, spacing, -rise.y));
}

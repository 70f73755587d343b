/*
 * Finds a weapon's parts by name and merges them into a single mesh.
 */
#include "content/weapons/WeaponModel.h"

#include <stdexcept>

#include "content/kit/MeshBuilder.h"

namespace content {

const WeaponPart& WeaponModel::Part(std::string_view name) const {
  const auto found = std::ranges::find(parts, name, &WeaponPart::name);
  if (found == parts.end()) throw std::out_of_range("this weapon has no " + std::string(name));
  return *found;
}

std::shared_ptr<const Mesh> WeaponModel::Whole() const {
  MeshBuilder whole;
  for (const WeaponPart& piece : parts) {
    if (piece.name == part::kReticle || piece.name == part::kLooseShell) continue;
    // Part meshes are relative to their pivots, so each is appended in its pivot's frame;
    // otherwise they would all pile up at the origin.
    whole.Within({piece.pivot}, [&] { whole.Append(*piece.mesh); });
  }
  return whole.Build();
}

}  // namespace content

// A picture for an `Image`. It is a small value: copy it freely. An empty sprite tests false.
#pragma once

#include <memory>

class Texture;

struct Sprite {
  std::shared_ptr<const Texture> texture;
  /// The width of the rim that keeps its size when the middle stretches (nine-slice), in design units.
  float border = 0;
  /// How many of the texture's pixels make one design unit of that rim.
  float pixelsPerUnit = 1;
  /// The outer part of the rim, which is drawn beyond the element's rectangle: room for a shadow.
  float overhang = 0;

  explicit operator bool() const { return texture != nullptr; }
  bool operator==(const Sprite&) const = default;
};

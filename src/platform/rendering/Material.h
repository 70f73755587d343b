// How a mesh is coloured: its vertex colours, times the tint, times the main texture, then shaded.
//
// Renderers that share a material all show a change to it; give an object its own copy to change it alone.
#pragma once

#include <memory>

#include "platform/core/Math.h"

class Texture;

enum class Shading {
  Lit,    ///< By the sun, the sky and the lights, and hazed with distance.
  Baked,  ///< The light is already in the colours; only the haze is added.
  Unlit,  ///< As it is, however far or dark: flames, stars, clouds.
  XRay,   ///< Glows in the tint alone, brightest at the outline, and escapes the camera's post effect.
};

enum class Blend { Opaque, Transparent, Additive };

struct Material {
  Color tint = kWhite;
  std::shared_ptr<const Texture> mainTexture;
  Shading shading = Shading::Lit;
  Blend blend = Blend::Opaque;
  bool twoSided = false;
  /// The strength of the sun's highlight on a lit surface: 0 for fur, up to 1 for polished steel.
  float gloss = 0;
  /// Among materials that blend, a higher order is drawn later, whatever the distance.
  int order = 0;
  /// How far the wind moves a vertex, in units for each unit of its `uv.x`: grass and leaves.
  float sway = 0;
};

// The GLSL of every pass.
//
// Where there is no GPU each pixel is shaded by the processor, so all lighting, haze and grading is worked
// out at the vertices: a fragment shader here reads one texture at most. Colours leave the shaders with
// their opacity multiplied in, which lets one blend function serve transparent and additive alike.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/Math.h"

namespace gles {

/// What holds for a whole view: the uniform block `View`, member for member.
struct ViewBlock {
  Mat4 worldToClip;
  /// Takes (r, g, b, 1) to the colour that the post effect makes of it.
  Mat4 grade;
  /// In w, the seconds that drive the wind.
  Vec4 eye;
  /// In w, one over the haze's distance.
  Vec4 towardSun;
  Vec4 sunlight;
  Vec4 skyLight;
  Vec4 groundLight;
  Vec4 zenith;
  Vec4 horizon;
  Vec4 glow;
};

/// A mesh, sky or particle shader with the `View` block in front. Being the only block, it reads binding 0.
std::string WithView(std::string_view vertexSource);

/// Takes one of LIT, BAKED, UNLIT, XRAY and SHADOW, any of SKINNED, TEXTURED, SWAYS and GRADED, and with LIT,
/// GLOSSY and LAMPS. Without GRADED the view has no post effect; without LAMPS no lamp reaches the mesh.
extern const std::string_view kMeshVertexSource;
extern const std::string_view kSkyVertexSource;
extern const std::string_view kParticleVertexSource;
/// Takes TEXTURED.
extern const std::string_view kUiVertexSource;
/// Takes TEXTURED, and with it HAZED.
extern const std::string_view kFragmentSource;

}  // namespace gles

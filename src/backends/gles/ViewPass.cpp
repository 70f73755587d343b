/*
 * Draws one planned view from its uniform block to its particles. Draw fills the block first,
 * since the sky and particle shaders read it, then clears and goes through the meshes, shadows,
 * sky and particles in an order that blending and the depth buffer depend on. The sky's grid is
 * built once in the constructor, while particle vertices are uploaded again for each batch.
 */
#include "backends/gles/ViewPass.h"

#include <glm/matrix.hpp>

#include "backends/gles/Shaders.h"

namespace gles {
namespace {

constexpr Vec3 kLuminance{0.3f, 0.59f, 0.11f};

// Maps brightness onto the ramp from shadows to highlights. The weights add up to 1, so black
// gives `shadows`, white gives `highlights` and a grey of 0.5 the colour half way. No effect gives
// the identity.
Mat4 GradeOf(const std::optional<ColorRamp>& effect) {
  if (!effect) return Mat4(1);
  const Vec4 span = effect->highlights - effect->shadows;
  return {span * kLuminance.r, span * kLuminance.g, span * kLuminance.b, effect->shadows};
}

ViewBlock BlockOf(const PlannedView& view, const Mat4& projection, float seconds) {
  const Atmosphere& air = view.atmosphere;
  // These go by position, so they must follow the order of ViewBlock.
  return {projection * view.view,
          GradeOf(view.postEffect),
          Vec4(view.eye, seconds),
          Vec4(air.towardSun, 1 / air.hazeDistance),
          air.sunlight,
          air.skyLight * air.ambientIntensity,
          air.groundLight * air.ambientIntensity,
          air.zenith,
          air.horizon,
          air.glow};
}

}  // namespace

ViewPass::ViewPass(DeviceTextures& textures)
    : meshes_(textures),
      skyProgram_(WithView(kSkyVertexSource), kFragmentSource),
      skyGrid_(sizeof(Vec2), {{2, GL_FLOAT, false, 0}}),
      particleProgram_(WithView(kParticleVertexSource), kFragmentSource),
      particleStream_(sizeof(ParticleVertex),
                      {{3, GL_FLOAT, false, offsetof(ParticleVertex, position)},
                       {4, GL_UNSIGNED_BYTE, true, offsetof(ParticleVertex, color)}}) {
  constexpr uint32_t kRows = PlannedView::kSkyRows;
  constexpr uint32_t kColumns = PlannedView::kSkyColumns;
  std::vector<Vec2> corners;
  std::vector<uint32_t> indices;
  // The sky's colour is worked out at the vertices, so it takes a grid and not one large triangle.
  for (uint32_t row = 0; row <= kRows; ++row) {
    for (uint32_t column = 0; column <= kColumns; ++column) {
      const auto here = static_cast<uint32_t>(corners.size());
      const uint32_t above = here + kColumns + 1;
      corners.push_back(Vec2(column, row) * 2.0f / Vec2(kColumns, kRows) - 1.0f);
      // The last row and column start no cell. With two columns, corner 0 gives the triangles 0,
      // 3, 1 and 1, 3, 4.
      if (row < kRows && column < kColumns)
        indices.insert(indices.end(), {here, above, here + 1, here + 1, above, above + 1});
    }
  }
  skyGrid_.SetVertices<Vec2>(corners, GL_STATIC_DRAW);
  skyGrid_.SetIndices(indices);
}

void ViewPass::Draw(const PlannedView& view, float seconds) {
  // A texture's first row is its top, and a framebuffer's is its bottom.
  const bool upsideDown = view.target != nullptr;
  Mat4 projection = view.projection;
  // Mirroring also reverses the winding of the triangles, so the mesh pass is told of it.
  if (upsideDown) projection[1][1] *= -1;
  const ViewBlock block = BlockOf(view, projection, seconds);
  // This binds the buffer to the plain target as well, which is where glBufferData fills it.
  glBindBufferBase(GL_UNIFORM_BUFFER, 0, viewBlock_);
  glBufferData(GL_UNIFORM_BUFFER, sizeof block, &block, GL_STREAM_DRAW);

  // Multiplied by its opacity like the shaders' output: red at an alpha of 0.5 becomes (0.5, 0, 0,
  // 0.5).
  const Color back = Color(Vec3(view.background), 1) * view.background.a;
  // The sky and the particles switch depth writes off, and glClear heeds that mask, so without
  // this the old depths would stay.
  glDepthMask(GL_TRUE);
  glClearColor(back.r, back.g, back.b, view.target ? back.a : 1);
  glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT |
          (view.clearMode == ClearMode::SolidColor ? GL_COLOR_BUFFER_BIT : 0));
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

  const bool graded = view.postEffect.has_value();
  // Shadows darken the opaque meshes already there, and the casters come after them so as not to
  // be darkened by their own. The sky then fills what is still bare, before blended things need it
  // behind them.
  meshes_.Draw(view.opaque, upsideDown, graded);
  meshes_.DrawShadows(view.shadows, view.atmosphere.shadow);
  meshes_.Draw(view.casters, upsideDown, graded);
  if (view.clearMode == ClearMode::Sky) DrawSky(projection, view.view);
  meshes_.Draw(view.blended, upsideDown, graded);
  DrawParticles(view);
}

void ViewPass::DrawSky(const Mat4& projection, const Mat4& view) {
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  skyProgram_.Use();
  // Keeping just the rotation of the view leaves the sky infinitely far away, wherever the eye
  // moves.
  skyProgram_.Set("clipToDirection", glm::inverse(projection * Mat4(glm::mat3(view))));
  skyGrid_.Draw();
}

void ViewPass::DrawParticles(const PlannedView& view) {
  glEnable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  // Particles are still tested against the meshes' depth but do not hide one another.
  glDepthMask(GL_FALSE);
  for (const PlannedParticles& particles : view.particles) {
    particleProgram_.Use();
    particleProgram_.Set("cover", particles.blend == Blend::Additive ? 0.0f : 1.0f);
    particleStream_.SetVertices<ParticleVertex>(particles.vertices, GL_STREAM_DRAW);
    particleStream_.Draw();
  }
}

}  // namespace gles

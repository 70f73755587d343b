/*
 * Draws planned meshes and their ground shadows, building each shader variant at first use and
 * keeping it in `programs_`. `Draw` orders the meshes, then sets the GL state, program, uniforms
 * and texture for each before drawing its device copy. `DrawShadows` borrows the blend function
 * and the stencil test and puts both back, because `Draw` does not set them itself.
 */
#include "backends/gles/MeshPass.h"

#include <fmt/core.h>

#include <algorithm>
#include <tuple>

#include <glm/matrix.hpp>

#include "backends/gles/Shaders.h"

namespace gles {
namespace {

// The results view string literals, so they can stay in the keys of `programs_`.
std::string_view DefineOf(Shading shading) {
  switch (shading) {
    case Shading::Lit: return "LIT";
    case Shading::Baked: return "BAKED";
    case Shading::XRay: return "XRAY";
    case Shading::Unlit: break;
  }
  return "UNLIT";
}

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

// Sends the upper three rows of each matrix, as the transpose turns rows into columns and the
// conversion drops the fourth. That row is constant in an affine matrix. There may be at most
// `Mesh::kMaxBones` matrices.
void SetMatrices(Program& program, const PlannedMesh& planned) {
  std::array<glm::mat3x4, Mesh::kMaxBones> rows;
  std::ranges::transform(planned.matrices, rows.begin(),
                         [](const Mat4& matrix) { return glm::mat3x4(glm::transpose(matrix)); });
  program.Set("matrices", std::span<const glm::mat3x4>(rows.data(), planned.matrices.size()));
}

// Source and colour alternate, so lamp 1 fills entries 2 and 3.
void SetLamps(Program& program, const PlannedMesh& planned) {
  std::array<Vec4, 2 * PlannedMesh::kMaxLights> lamps;
  for (int i = 0; i < PlannedMesh::kMaxLights; ++i) {
    lamps[2 * i] = planned.lights[i].source;
    lamps[2 * i + 1] = planned.lights[i].color;
  }
  program.Set("lamps", lamps);
}

/// A lamp without colour adds nothing, and most meshes are lit by the sky and the sun alone.
bool HasLamps(const PlannedMesh& planned) {
  return std::ranges::any_of(planned.lights,
                             [](const PlannedLight& light) { return Vec3(light.color) != kZero; });
}

}  // namespace

// Features that the shading does not use are left off, so that they cause no further programs:
// gloss on an unlit material changes nothing here.
MeshPass::Variant MeshPass::VariantOf(const PlannedMesh& planned, bool graded) {
  const Material& material = *planned.material;
  const bool lit = material.shading == Shading::Lit;
  return {DefineOf(material.shading),
          planned.matrices.size() > 1,
          material.mainTexture && material.shading != Shading::XRay,
          material.sway != 0,
          lit && material.gloss != 0,
          graded,
          lit && HasLamps(planned)};
}

// The entries point into `meshes`, which must outlive the result. A single blended mesh keeps the
// whole list in its given order.
std::vector<std::pair<MeshPass::Variant, const PlannedMesh*>> MeshPass::InDrawingOrder(
    std::span<const PlannedMesh> meshes, bool graded) {
  std::vector<std::pair<Variant, const PlannedMesh*>> order;
  order.reserve(meshes.size());
  for (const PlannedMesh& planned : meshes) order.emplace_back(VariantOf(planned, graded), &planned);
  // Opaque meshes hide one another by depth whatever their order, so those that share a shader, a material
  // and a texture are drawn together, each group still nearest first. Blended ones keep the order they came
  // in.
  if (std::ranges::all_of(
          meshes, [](const PlannedMesh& planned) { return planned.material->blend == Blend::Opaque; })) {
    std::ranges::stable_sort(order, {}, [](const auto& entry) {
      const Material* material = entry.second->material;
      return std::tuple(entry.first, material->mainTexture.get(), material);
    });
  }
  return order;
}

void MeshPass::Draw(std::span<const PlannedMesh> meshes, bool upsideDown, bool graded) {
  for (const auto& [variant, planned] : InDrawingOrder(meshes, graded)) {
    const Material& material = *planned->material;
    const bool opaque = material.blend == Blend::Opaque;
    // A negative determinant means a reflection, which reverses the winding. The first matrix
    // stands for the whole mesh.
    const bool mirrored = glm::determinant(glm::mat3(planned->matrices.front())) < 0;
    Switch(GL_BLEND, !opaque);
    Switch(GL_CULL_FACE, !material.twoSided);
    // Blended meshes write no depth, so they cannot hide what is drawn after them.
    glDepthMask(opaque);
    // Clockwise is the front by default. A mirrored mesh or a flipped view alone makes it
    // counterclockwise, and both together cancel out.
    glFrontFace(mirrored == upsideDown ? GL_CW : GL_CCW);

    Program& program = Use(variant);
    SetMatrices(program, *planned);
    program.Set("tint", material.tint);
    program.Set("surface",
                Vec4(material.gloss, material.twoSided, material.blend != Blend::Additive, material.sway));
    if (material.shading == Shading::Lit) SetLamps(program, *planned);
    if (variant.textured) textures_.Of(material.mainTexture).Bind();
    meshes_.Of(planned->mesh).Draw();
    HandOver(*planned->mesh);
  }
}

// The count runs on across calls of `Draw`. Meshes of 30000 and 25000 vertices reach 55000, which
// flushes and starts again from zero.
void MeshPass::HandOver(const Mesh& drawn) {
  unflushed_ += static_cast<int>(drawn.vertices.size());
  if (unflushed_ < kVerticesPerFlush) return;
  glFlush();
  unflushed_ = 0;
}

void MeshPass::DrawShadows(std::span<const PlannedMesh> meshes, Color shade) {
  if (meshes.empty()) return;
  glEnable(GL_BLEND);
  // The result is the source times what is already there: ground of 0.8 under a shade of 0.5
  // becomes 0.4.
  glBlendFunc(GL_DST_COLOR, GL_ZERO);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  glEnable(GL_STENCIL_TEST);
  // Passes where the stencil is still zero and then raises it, so a second shadow on the same
  // pixel is rejected. This relies on a stencil cleared to zero beforehand.
  glStencilFunc(GL_EQUAL, 0, 0xff);
  glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);

  for (const PlannedMesh& planned : meshes) {
    // The remaining flags stay false, so shadows need at most two programs, skinned and not.
    Program& program = Use({"SHADOW", planned.matrices.size() > 1});
    SetMatrices(program, planned);
    program.Set("tint", WithAlpha(shade, 1));
    program.Set("surface", Vec4(0, 0, 1, 0));
    program.Set("ground", planned.ground);
    meshes_.Of(planned.mesh).Draw();
  }
  glDisable(GL_STENCIL_TEST);
  // Back to blending for premultiplied colours, which `Draw` relies on when it merely switches
  // blending on.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// Returns the variant's program already in use, ready for its uniforms. References stay valid as
// more variants are added, since a map does not move its elements.
Program& MeshPass::Use(const Variant& variant) {
  auto found = programs_.find(variant);
  if (found == programs_.end()) {
    std::string defines = fmt::format("#define {}\n#define MAX_BONES {}\n#define MAX_LIGHTS {}\n",
                                      variant.shading, Mesh::kMaxBones, PlannedMesh::kMaxLights);
    if (variant.skinned) defines += "#define SKINNED\n";
    if (variant.textured) defines += "#define TEXTURED\n#define HAZED\n";
    if (variant.glossy) defines += "#define GLOSSY\n";
    if (variant.sways) defines += "#define SWAYS\n";
    if (variant.graded) defines += "#define GRADED\n";
    if (variant.lamps) defines += "#define LAMPS\n";
    found = programs_.try_emplace(variant, WithView(kMeshVertexSource), kFragmentSource, defines).first;
  }
  found->second.Use();
  return found->second;
}

}  // namespace gles

/*
 * Flattens a frame plan on the processor into coloured corners in clip space, so the vertex shader
 * only passes them on. The constructor walks the views, and its helpers append to the shared
 * corners_ and indices_; EndPart then copies whatever is new into a geometry of its own. When all
 * is gathered, the full arrays fill whole_, and Draw may be called repeatedly.
 */
#include "tools/bench/BareDraw.h"

#include <glm/matrix.hpp>

namespace {

constexpr std::string_view kVertexSource = R"(
layout(location = 0) in vec4 clip;
layout(location = 1) in vec4 color;
out vec4 paint;
void main() { gl_Position = clip; paint = color; }
)";
constexpr std::string_view kFragmentSource = R"(
in vec4 paint;
out vec4 pixel;
void main() { pixel = paint; }
)";

}  // namespace

BareDraw::BareDraw(const FramePlan& frame)
    : size_(frame.screenSize), program_(kVertexSource, kFragmentSource), whole_(NewGeometry()) {
  for (const PlannedView& view : frame.views) {
    const Mat4 worldToClip = view.projection * view.view;
    for (const auto* meshes : {&view.opaque, &view.shadows, &view.casters, &view.blended}) {
      for (const PlannedMesh& planned : *meshes) {
        AddMesh(planned, worldToClip);
        EndPart();
      }
    }
    if (view.clearMode == ClearMode::Sky) AddSky(view.atmosphere.zenith);
    EndPart();
    for (const PlannedParticles& particles : view.particles) {
      const size_t first = corners_.size();
      for (const auto& vertex : particles.vertices)
        corners_.push_back({worldToClip * Vec4(vertex.position, 1), vertex.color});
      JoinFrom(first);
      EndPart();
    }
    AddUi(view.ui);
    EndPart();
  }
  AddUi(frame.overlay);
  EndPart();
  whole_->SetVertices<Corner>(corners_, GL_STATIC_DRAW);
  whole_->SetIndices(indices_);
}

void BareDraw::Draw(Way way) const {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, size_.x, size_.y);
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  // The sky lies at depth 1, the value that depth is cleared to by default, so GL_LESS would
  // reject it. Equality also lets later UI cover earlier UI, as all of it shares one depth.
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CW);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  program_.Use();
  if (way == Way::OneDraw) {
    whole_->Draw();
    return;
  }
  for (const auto& part : parts_) part->Draw();
}

std::unique_ptr<gles::Geometry> BareDraw::NewGeometry() {
  return std::make_unique<gles::Geometry>(
      sizeof(Corner),
      std::initializer_list<gles::Geometry::Attribute>{{4, GL_FLOAT, false, offsetof(Corner, clip)},
                                                       {4, GL_UNSIGNED_BYTE, true, offsetof(Corner, color)}});
}

void BareDraw::AddMesh(const PlannedMesh& planned, const Mat4& worldToClip) {
  const Mesh& mesh = *planned.mesh;
  const auto first = static_cast<uint32_t>(corners_.size());
  for (const Vertex& vertex : mesh.vertices) {
    // With several matrices each vertex follows its first bone alone, without blended weights; a
    // single matrix moves the whole mesh.
    const Mat4& toWorld = planned.matrices[planned.matrices.size() > 1 ? vertex.bones[0] : 0];
    corners_.push_back({worldToClip * (toWorld * Vec4(vertex.position, 1)), ToRgba8(vertex.color)});
  }
  // Mesh indices count from the mesh's own first vertex, hence the shift; without indices, the
  // vertices are taken in order, three to a triangle.
  const auto corner = [&](int i) { return first + (mesh.indices.empty() ? i : mesh.indices[i]); };
  for (int i = 0; i < 3 * mesh.TriangleCount(); i += 3) {
    if (planned.material && planned.material->twoSided) {
      AddFacing(corner(i), corner(i + 1), corner(i + 2));
    } else {
      indices_.insert(indices_.end(), {corner(i), corner(i + 1), corner(i + 2)});
    }
  }
}

void BareDraw::AddSky(Color color) {
  const size_t first = corners_.size();
  // One triangle covers the screen: its long edge, from (3, -1) to (-1, 3), passes through the
  // corner (1, 1).
  for (const Vec2 corner : {Vec2(-1, -1), Vec2(3, -1), Vec2(-1, 3)})
    corners_.push_back({Vec4(corner, 1, 1), ToRgba8(color)});
  JoinFrom(first);
}

void BareDraw::AddUi(const UiDrawList& ui) {
  const size_t first = corners_.size();
  for (const UiVertex& vertex : ui.Vertices()) {
    corners_.push_back({Vec4(vertex.position / size_ * 2.0f - 1.0f, -1, 1), vertex.color});
  }
  JoinFrom(first);
}

void BareDraw::AddFacing(uint32_t a, uint32_t b, uint32_t c) {
  const auto onScreen = [&](uint32_t i) {
    return Vec3(corners_[i].clip.x, corners_[i].clip.y, corners_[i].clip.w);
  };
  // Using w instead of dividing by it keeps the sign right for corners behind the eye. Above zero
  // means counterclockwise, which Draw culls: the sky's corners give 16, so b and c change places.
  if (glm::determinant(glm::mat3(onScreen(a), onScreen(b), onScreen(c))) > 0) std::swap(b, c);
  indices_.insert(indices_.end(), {a, b, c});
}

void BareDraw::JoinFrom(size_t first) {
  // The corners from `first` on must come in threes, or the last triangle would reach past the
  // end.
  for (auto i = static_cast<uint32_t>(first); i < corners_.size(); i += 3) AddFacing(i, i + 1, i + 2);
}

void BareDraw::EndPart() {
  if (indices_.size() > partIndices_) {
    auto& part = parts_.emplace_back(NewGeometry());
    part->SetVertices<Corner>(std::span(corners_).subspan(partCorners_), GL_STATIC_DRAW);
    std::vector<uint32_t> own(indices_.begin() + static_cast<ptrdiff_t>(partIndices_), indices_.end());
    // A part's buffer begins at its own first corner: with partCorners_ at 100, index 102 becomes
    // 2. A part may therefore use only corners added since the last EndPart.
    for (uint32_t& index : own) index -= static_cast<uint32_t>(partCorners_);
    part->SetIndices(own);
  }
  partCorners_ = corners_.size();
  partIndices_ = indices_.size();
}

/*
 * Uploads a UI list's vertices once, then draws its batches in list order, each cut to its own
 * clip rectangle and with the plain or the textured program. It sets the blend, depth and cull
 * state it needs, and leaves these as they are.
 */
#include "backends/gles/UiPass.h"

#include "backends/gles/Shaders.h"
#include "platform/rendering/UiDrawList.h"

namespace gles {

UiPass::UiPass(DeviceTextures& textures)
    : textures_(textures),
      plain_(kUiVertexSource, kFragmentSource),
      textured_(kUiVertexSource, kFragmentSource, "#define TEXTURED\n"),
      stream_(sizeof(UiVertex), {{2, GL_FLOAT, false, offsetof(UiVertex, position)},
                                 {4, GL_UNSIGNED_BYTE, true, offsetof(UiVertex, color)},
                                 {2, GL_FLOAT, false, offsetof(UiVertex, uv)}}) {}

void UiPass::Draw(const UiDrawList& list, Vec2 screenSize) {
  if (list.Vertices().empty()) return;
  stream_.SetVertices<UiVertex>(list.Vertices(), GL_STREAM_DRAW);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_SCISSOR_TEST);

  for (const UiDrawList::Batch& batch : list.Batches()) {
    const glm::ivec2 low = glm::round(glm::clamp(batch.clip.min, Vec2(0), screenSize));
    // Clamping against `low` keeps the size from going negative: on a screen 800 wide, a clip from
    // 900 to 950 becomes 800 to 800, which is empty.
    const glm::ivec2 high = glm::round(glm::clamp(batch.clip.max, Vec2(low), screenSize));
    glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
    Program& program = batch.texture ? textured_ : plain_;
    program.Use();
    // A uniform belongs to its program, so both need the size.
    program.Set("screenSize", screenSize);
    if (batch.texture) textures_.Of(batch.texture).Bind();
    stream_.Draw(batch.firstVertex, batch.vertexCount);
  }
  // The scissor would also cut the next glClear.
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace gles

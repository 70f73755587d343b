#include "backends/gles/GlesBackend.h"

#include <malloc.h>

#include "backends/gles/UiPass.h"
#include "backends/gles/ViewPass.h"
#include "platform/rendering/RenderTexture.h"

namespace gles {
namespace {

constexpr GLuint kWindow = 0;
/// The most that every ES 3 device offers.
constexpr int kSamples = 4;

/// A software driver takes megabytes from the heap for each frame and frees them again. Left to itself, glibc
/// may hand them back to the system every time, and fetching them anew takes longer than the drawing.
void KeepFreedMemory() {
#ifdef __GLIBC__
  constexpr int kKeptBytes = 32 << 20;
  mallopt(M_TRIM_THRESHOLD, kKeptBytes);
  mallopt(M_MMAP_THRESHOLD, kKeptBytes);
#endif
}

GLenum WindowFormat() {
  GLint alphaBits = 0;
  glBindFramebuffer(GL_FRAMEBUFFER, kWindow);
  glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
  return alphaBits > 0 ? GL_RGBA8 : GL_RGB8;
}

void DrawOn(GLuint framebuffer, glm::ivec2 size) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, size.x, size.y);
}

}  // namespace

class GlesBackend::Device {
 public:
  void DrawInWindow(const FramePlan& frame) { Draw(frame, kWindow, windowFormat_); }

  void Draw(const FramePlan& frame, GLuint screen, GLenum format) {
    textures_.DropUnused();
    views_.DropUnused();
    const glm::ivec2 size = frame.screenSize;
    const GLuint canvas = frame.antiAliased ? Multisampled(size, format) : screen;
    if (!frame.antiAliased) multisampled_.reset();

    for (const PlannedView& view : frame.views) {
      if (!view.target) continue;
      DrawOn(textures_.Of(view.target).Framebuffer(), {view.target->Width(), view.target->Height()});
      views_.Draw(view, frame.seconds);
    }

    DrawOn(canvas, size);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    for (const PlannedView& view : frame.views) {
      if (view.target) continue;
      views_.Draw(view, frame.seconds);
      ui_.Draw(view.ui, frame.screenSize);
    }

    if (canvas != screen) {
      glBindFramebuffer(GL_DRAW_FRAMEBUFFER, screen);
      glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
      DrawOn(screen, size);
    }
    ui_.Draw(frame.overlay, frame.screenSize);
  }

 private:
  /// It can be resolved only into a buffer of its own size and format.
  GLuint Multisampled(glm::ivec2 size, GLenum format) {
    if (!multisampled_ || !multisampled_->Matches(size, format))
      multisampled_.emplace(size, format, kSamples);
    return multisampled_->Framebuffer();
  }

  GLenum windowFormat_ = WindowFormat();
  DeviceTextures textures_;
  ViewPass views_{textures_};
  UiPass ui_{textures_};
  std::optional<Surface> multisampled_;
};

GlesBackend::GlesBackend() : device_(std::make_unique<Device>()) { KeepFreedMemory(); }

GlesBackend::~GlesBackend() = default;

void GlesBackend::Draw(const FramePlan& frame) { device_->DrawInWindow(frame); }

Bitmap GlesBackend::Capture(const FramePlan& frame) {
  const glm::ivec2 size = frame.screenSize;
  const Surface aside(size, GL_RGBA8, 0);
  device_->Draw(frame, aside.Framebuffer(), GL_RGBA8);

  Bitmap picture(size.x, size.y);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
  for (int y = 0; y < size.y / 2; ++y) {
    std::swap_ranges(&picture.At(0, y), &picture.At(0, y) + size.x, &picture.At(0, size.y - 1 - y));
  }
  glBindFramebuffer(GL_FRAMEBUFFER, kWindow);
  return picture;
}

}  // namespace gles

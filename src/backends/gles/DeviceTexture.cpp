/*
 * Keeps a GL texture that is filled either from the source's pixels or by drawing. `Bind` uploads
 * when the source's version has changed, until `Framebuffer` first creates the surface and so ends
 * the uploads.
 */
#include "backends/gles/DeviceTexture.h"

#include "platform/rendering/Texture.h"

namespace gles {
namespace {

/// Filtering pixels in this form lets no colour bleed out of the transparent ones.
Rgba8 Premultiplied(Rgba8 pixel) {
  // Adding 127 rounds to the nearest: 130 at alpha 200 gives 26127 / 255 = 102, where plain
  // division would give 101.
  const auto scaled = [&](uint8_t channel) { return static_cast<uint8_t>((channel * pixel.a + 127) / 255); };
  return {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
}

}  // namespace

DeviceTexture::DeviceTexture(const Texture& source) : source_(source) {
  glBindTexture(GL_TEXTURE_2D, name_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, source.Width(), source.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
               nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // GL's default filter expects mipmaps, and without them the texture would be incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

void DeviceTexture::Bind() {
  glBindTexture(GL_TEXTURE_2D, name_);
  // An empty `uploadedVersion_` differs from every version, so the first bind uploads.
  if (!surface_ && uploadedVersion_ != source_.Version()) Upload();
}

GLuint DeviceTexture::Framebuffer() {
  if (!surface_) surface_.emplace(glm::ivec2(source_.Width(), source_.Height()), name_);
  return surface_->Framebuffer();
}

// Writes to the bound texture, so `Bind` binds it first.
void DeviceTexture::Upload() {
  const Bitmap& bitmap = source_.Pixels();
  std::vector<Rgba8> pixels(bitmap.pixels.size());
  std::ranges::transform(bitmap.pixels, pixels.begin(), Premultiplied);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                  pixels.data());
  if (source_.mipmaps) {
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  }
  uploadedVersion_ = source_.Version();
}

}  // namespace gles

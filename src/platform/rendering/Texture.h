// A picture that can be drawn on a mesh or in the UI. Its pixels are painted only when somebody looks at
// them, so a run without a window never pays for them.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/rendering/Bitmap.h"

class Texture {
 public:
  /// Is handed a transparent bitmap of the texture's size.
  using Paint = std::function<void(Bitmap&)>;

  Texture(int width, int height, Paint paint = {});
  virtual ~Texture() = default;

  int Width() const { return width_; }
  int Height() const { return height_; }
  const Bitmap& Pixels() const;
  /// The pixels, to be changed before the next draw: a glyph atlas grows this way. The size stays.
  Bitmap& Edit();
  /// Changes with every `Edit`.
  uint32_t Version() const { return version_; }

  /// Keeps smaller copies so that it stays smooth when drawn far below its size. Dearer to draw.
  bool mipmaps = false;

 private:
  int width_;
  int height_;
  uint32_t version_ = 0;
  mutable Paint paint_;
  mutable std::optional<Bitmap> pixels_;
};

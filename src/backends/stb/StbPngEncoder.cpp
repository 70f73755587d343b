/*
 * Packs the pixels into RGB rows without their alpha and has stb append the PNG to a string, which
 * comes back empty if the picture is empty or stb fails.
 */
#include "backends/stb/StbPngEncoder.h"

#include <stb_image_write.h>

std::string StbPngEncoder::Encode(const Bitmap& picture) {
  constexpr int kChannels = 3;
  if (picture.pixels.empty()) return {};
  std::vector<uint8_t> rgb;
  rgb.reserve(picture.pixels.size() * kChannels);
  for (const Rgba8 pixel : picture.pixels) rgb.insert(rgb.end(), {pixel.r, pixel.g, pixel.b});

  std::string file;
  const auto append = [](void* target, void* bytes, int count) {
    static_cast<std::string*>(target)->append(static_cast<const char*>(bytes), count);
  };
  // The final 0 makes stb take width times 3 as the row length.
  const bool written =
      stbi_write_png_to_func(append, &file, picture.width, picture.height, kChannels, rgb.data(), 0) != 0;
  return written ? file : std::string();
}

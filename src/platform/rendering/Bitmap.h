// A picture in memory: rows from the top, four bytes to a pixel, opacity not multiplied in.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

struct Rgba8 {
  uint8_t r = 0, g = 0, b = 0, a = 0;

  bool operator==(const Rgba8&) const = default;
};

inline Rgba8 ToRgba8(Color color) {
  // Never below nought, so adding a half rounds it, far more cheaply than a call for every channel of every
  // pixel painted.
  const auto byte = [](float value) {
    return static_cast<uint8_t>(Clamp01(value) * 255 + 0.5f);  // NOLINT(bugprone-incorrect-roundings)
  };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}
inline Color ToColor(Rgba8 pixel) { return Color(pixel.r, pixel.g, pixel.b, pixel.a) / 255.0f; }

struct Bitmap {
  Bitmap() = default;
  Bitmap(int columns, int rows, Color fill = kClear)
      : width(columns), height(rows), pixels(static_cast<size_t>(columns) * rows, ToRgba8(fill)) {}

  Rgba8& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  Rgba8 At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

  int width = 0;
  int height = 0;
  std::vector<Rgba8> pixels;
};

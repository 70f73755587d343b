// A picture in memory: rows from the top, four bytes to a pixel, opacity not multiplied in.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

struct Rgba8 {
  uint8_t r = 0, g = 0, b = 0, a = 0;

  bool operator==(const Rgba8&) const = default;
};

inline Rgba8 ToRgba8(Color color) {
  const auto byte = [](float value) { return static_cast<uint8_t>(std::lround(Clamp01(value) * 255)); };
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

/*
 * Copies each picture into its cell of a grid, sampling one pixel of every `shrink` in both
 * directions and blending it over the ground by its alpha.
 */
#include "tools/gallery/ContactSheet.h"

Bitmap ContactSheet(const std::vector<Bitmap>& pictures, int columns, int shrink, Color ground) {
  // The first picture sets the cell size, so there must be one, and none may be smaller.
  const int width = pictures.front().width / shrink, height = pictures.front().height / shrink;
  const int count = static_cast<int>(pictures.size());
  // Rounds the rows up: 9 pictures in 4 columns take (9 + 3) / 4 = 3.
  Bitmap sheet(width * columns, height * ((count + columns - 1) / columns), ground);
  for (int i = 0; i < count; ++i) {
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const Color pixel = ToColor(pictures[i].At(x * shrink, y * shrink));
        sheet.At(i % columns * width + x, i / columns * height + y) =
            ToRgba8(Lerp(ground, WithAlpha(pixel, 1), pixel.a));
      }
    }
  }
  return sheet;
}

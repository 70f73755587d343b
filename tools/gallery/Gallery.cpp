/*
 * Saves the pictures whose names pass the filter, prints and counts them, and holds the table in
 * which albums register.
 */
#include "tools/gallery/Gallery.h"

#include <fmt/core.h>

#include "platform/rendering/Rendering.h"
#include "platform/rendering/ScreenCapture.h"

void Gallery::Shoot(const std::string& name) {
  // Stricter than Wants, which also accepts a name shorter than the filter: here the name must
  // contain the whole filter at its start.
  if (!name.starts_with(filter_)) return;
  Hang(name, ScreenCapture::Capture());
  const DrawCounts counts = Rendering::Count();
  fmt::print("  {} triangles in {} draws\n", counts.triangles, counts.drawCalls);
}

void Gallery::Hang(const std::string& name, const Bitmap& picture) {
  if (!name.starts_with(filter_)) return;
  const std::filesystem::path file = folder_ / (name + ".png");
  Studio::Save(picture, file);
  fmt::print("{}\n", file.string());
  ++count_;
}

std::map<std::string, Album::Fill>& Album::All() {
  // Made on first use, because albums register from globals whose order of construction across
  // source files is not fixed.
  static std::map<std::string, Fill> albums;
  return albums;
}

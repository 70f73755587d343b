/*
 * Gathers UI triangles into batches, each a run in the shared vertex list; Use opens a batch and
 * later triangles lengthen it.
 */
#include "platform/rendering/UiDrawList.h"

void UiDrawList::Use(const std::shared_ptr<const Texture>& texture, const ClipRect& clip) {
  // An empty batch goes before the comparison, so switching away and back continues the earlier
  // draw.
  if (!batches_.empty() && batches_.back().vertexCount == 0) batches_.pop_back();
  if (!batches_.empty() && batches_.back().texture == texture && batches_.back().clip == clip) return;
  batches_.push_back({texture, clip, static_cast<int>(vertices_.size()), 0});
}

void UiDrawList::AddTriangle(const UiVertex& a, const UiVertex& b, const UiVertex& c) {
  if (batches_.empty()) Use(nullptr);
  vertices_.insert(vertices_.end(), {a, b, c});
  batches_.back().vertexCount += 3;
}

void UiDrawList::AddQuad(const UiVertex& a, const UiVertex& b, const UiVertex& c, const UiVertex& d) {
  AddTriangle(a, b, c);
  AddTriangle(a, c, d);
}

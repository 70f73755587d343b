/*
 * Turns rectangles in an element's own frame into quads on the screen, gathered into batches of
 * one texture and one clip. `Fill` reads the frame, `tint` and `clip` as they stand, so they must
 * be set before it. `WriteTo` hands the batches over in the order they were opened.
 */
#include "platform/ui/UiBrush.h"

#include <array>

#include "platform/ui/Canvas.h"

void UiBrush::SetFrame(const Frame& frame) {
  // Whole pixels keep text and thin lines sharp, but would make a turning or growing element shiver.
  constexpr float kTolerance = 1e-4f;
  const float scale = Canvas::ScaleFactor();
  // At scale 2, axes of (2, 0) and (0, 2) pass; an element swollen to 2.1 is off by 0.1 on each
  // axis, 0.2 in all, and stays unrounded.
  onPixelGrid_ =
      glm::distance(frame.right, Vec2(scale, 0)) + glm::distance(frame.up, Vec2(0, scale)) < kTolerance;
  frame_ = frame;
  if (onPixelGrid_) frame_.origin = glm::round(frame.origin);
}

void UiBrush::Fill(const Rect& area, Color color, const std::shared_ptr<const Texture>& texture,
                   const Rect& part) {
  const Rgba8 shade = ToRgba8(color * tint);
  if (shade.a == 0 || area.IsEmpty()) return;

  constexpr std::array<Vec2, 4> kCorners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
  std::array<UiVertex, 4> quad;
  for (size_t i = 0; i < quad.size(); ++i) {
    const Vec2 position = frame_.Apply(glm::mix(area.min, area.max, kCorners[i]));
    const Vec2 uv = part.At(kCorners[i]);
    // `part` is measured from the bottom left, while v in the vertex runs from the top, hence `1 -
    // uv.y`.
    quad[i] = {onPixelGrid_ ? glm::round(position) : position, {uv.x, 1 - uv.y}, shade};
  }
  Rect bounds{quad[0].position, quad[0].position};
  for (const UiVertex& corner : quad) bounds = bounds.Union({corner.position, corner.position});
  bounds = bounds.Intersection(clip);
  if (bounds.IsEmpty()) return;

  Batch& batch = BatchFor(texture, bounds);
  batch.corners.insert(batch.corners.end(), quad.begin(), quad.end());
  batch.covered.push_back(bounds);
  batch.bounds = batch.bounds.Union(bounds);
}

bool UiBrush::Batch::Covers(const Rect& area) const {
  return bounds.Overlaps(area) &&
         std::ranges::any_of(covered, [&](const Rect& rect) { return rect.Overlaps(area); });
}

// Searches from the newest batch back. With batches A and then B, a rectangle that matches A joins
// it only if it overlaps nothing in B; otherwise it would end up under B, so a new batch is
// opened. The reference holds until the next batch is added.
UiBrush::Batch& UiBrush::BatchFor(const std::shared_ptr<const Texture>& texture, const Rect& bounds) {
  const ClipRect scissor{clip.min, clip.max};
  // A rectangle may join an earlier draw as long as nothing drawn since lies under it.
  for (auto batch = batches_.rbegin(); batch != batches_.rend(); ++batch) {
    if (batch->texture == texture && batch->clip == scissor) return *batch;
    if (batch->Covers(bounds)) break;
  }
  return batches_.emplace_back(Batch{texture, scissor, bounds});
}

void UiBrush::DropAllBelow() {
  batches_.clear();
  hidesAllBelow_ = true;
}

void UiBrush::WriteTo(UiDrawList& list) const {
  list.hidesAllBelow = hidesAllBelow_;
  for (const Batch& batch : batches_) {
    list.Use(batch.texture, batch.clip);
    for (auto corner = batch.corners.begin(); corner != batch.corners.end(); corner += 4) {
      list.AddQuad(corner[0], corner[1], corner[2], corner[3]);
    }
  }
}

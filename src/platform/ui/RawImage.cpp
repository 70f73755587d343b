/*
 * Fills the element's rectangle once, in the drawn colour, while a texture is set.
 */
#include "platform/ui/RawImage.h"

#include "platform/ui/UiBrush.h"

void RawImage::Draw(UiBrush& brush, const Rect& area) {
  if (texture) brush.Fill(area, DrawnColor(), texture);
}

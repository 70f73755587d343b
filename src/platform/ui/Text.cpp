/*
 * Draws a label from glyphs that are set on the first draw and again only when the text, style,
 * area or canvas scale differs.
 */
#include "platform/ui/Text.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/Typesetting.h"

struct Text::Setting {
  std::string text;
  TextStyle style;
  Rect area;
  float scale;
  Typesetting glyphs;
};

Text::Text() = default;
Text::~Text() = default;

void Text::Draw(UiBrush& brush, const Rect& area) {
  const float scale = Canvas::ScaleFactor();
  // The colours are not compared, since they are handed over at each draw.
  const bool current = setting_ && setting_->text == text && setting_->style == style &&
                       setting_->area == area && setting_->scale == scale;
  if (!current) setting_ = std::make_unique<Setting>(Setting{text, style, area, scale, {text, style, area}});
  setting_->glyphs.Draw(brush, DrawnColor(), outlineColor);
}

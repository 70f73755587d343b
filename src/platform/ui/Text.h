// A label: UTF-8 text with line breaks and tabs, set in an element's rectangle.
#pragma once

#include <memory>
#include <string>

#include "platform/ui/Graphic.h"

enum class Font { Body, Bold, Title };
enum class TextAlign { Left, Centre, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
  Font font = Font::Body;
  /// In design units.
  float size = 24;
  TextAlign align = TextAlign::Centre;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  /// Breaks lines between words at the width of the rectangle. Either way, text too large for it shrinks, to
  /// two fifths of its size at most, and what still does not fit is cut off with an ellipsis.
  bool wrap = false;
  /// The distance between lines, in sizes.
  float lineSpacing = 1.25f;
  /// The width of the outline, in design units.
  float outline = 0;

  bool operator==(const TextStyle&) const = default;
};

class Text : public Graphic {
 public:
  Text();
  ~Text() override;

  std::string text;
  TextStyle style;
  Color outlineColor{0, 0, 0, 0.6f};

  void Draw(UiBrush& brush, const Rect& area) override;

 private:
  /// The glyphs as they were last set, kept until something changes.
  struct Setting;
  std::unique_ptr<Setting> setting_;
};

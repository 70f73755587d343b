#include "platform/ui/Typesetting.h"

#include <algorithm>
#include <bit>
#include <string>

#include "platform/core/Backend.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiBrush.h"

namespace {

constexpr char32_t kReplacement = 0xfffd;
/// In sizes.
constexpr float kTabStop = 2;
constexpr float kShrinkStep = 0.94f;
constexpr float kSmallestFit = 0.4f;
/// Letters are rasterised at this many places within a pixel, to keep their spacing even.
constexpr float kPlacesInAPixel = 3;
/// More than any label on the screen can show. A longer text is cut to this first, so that setting it
/// stays quick whatever comes from outside.
constexpr size_t kLongestText = 4096;
constexpr char32_t kEllipsis = 0x2026;

ClassWide<GlyphAtlas> atlas;

/// Whatever is not well-formed becomes the replacement character.
std::u32string DecodeUtf8(std::string_view bytes) {
  constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
  constexpr char32_t kGreatest = 0x10ffff;
  std::u32string text;
  for (size_t i = 0; i < bytes.size();) {
    const auto lead = static_cast<uint8_t>(bytes[i++]);
    const int ones = std::countl_one(lead);
    if (ones == 0 || ones == 1 || ones > 4) {
      text += ones == 0 ? char32_t{lead} : kReplacement;
      continue;
    }
    char32_t character = lead & (0x7f >> ones);
    int missing = ones - 1;
    for (; missing > 0 && i < bytes.size() && (bytes[i] & 0xc0) == 0x80; --missing) {
      character = character << 6 | (bytes[i++] & 0x3f);
    }
    text +=
        missing == 0 && character >= kLeast[ones - 1] && character <= kGreatest ? character : kReplacement;
  }
  return text;
}

/// Measures in sizes, so that it holds for any size.
struct Ruler {
  FontBackend& fonts;
  Font font;

  float PenAfter(float pen, char32_t character) const {
    if (character == '\t') return (std::floor(pen / kTabStop) + 1) * kTabStop;
    return character < ' ' ? pen : pen + fonts.Advance(font, character);
  }

  float Width(std::u32string_view line) const {
    float pen = 0;
    for (const char32_t character : line) pen = PenAfter(pen, character);
    return pen;
  }

  /// A word longer than `limit` gets a line to itself.
  std::vector<std::u32string_view> Break(std::u32string_view text, float limit) const {
    std::vector<std::u32string_view> lines;
    size_t start = 0;
    size_t lastSpace = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
      const bool endsLine = i == text.size() || text[i] == '\n';
      if (!endsLine && text[i] != ' ') continue;
      if (lastSpace > start && limit < INFINITY && Width(text.substr(start, i - start)) > limit) {
        lines.push_back(text.substr(start, lastSpace - start));
        start = lastSpace + 1;
      }
      lastSpace = i;
      if (endsLine) {
        lines.push_back(text.substr(start, i - start));
        start = i + 1;
      }
    }
    return lines;
  }

  /// As few lines as `Break` gives, but as even as they can be: centred text looks lame with one word left
  /// over.
  std::vector<std::u32string_view> BreakEvenly(std::u32string_view text, float limit) const {
    auto lines = Break(text, limit);
    for (float narrower = limit - 1; lines.size() > 1 && narrower > limit / 2; --narrower) {
      auto tighter = Break(text, narrower);
      if (tighter.size() > lines.size()) break;
      lines = std::move(tighter);
    }
    return lines;
  }
};

struct Block {
  std::vector<std::u32string> lines;
  float size = 0;
};

/// In sizes.
float HeightOf(const Ruler& ruler, size_t lines, const TextStyle& style) {
  return (static_cast<float>(lines) - 1) * style.lineSpacing + ruler.fonts.CapitalHeight(style.font);
}

/// `line` with as much of its end left out as makes room for an ellipsis within `limit`.
std::u32string Ellipsised(const Ruler& ruler, std::u32string_view line, float limit) {
  std::u32string kept;
  float pen = 0;
  for (const char32_t character : line) {
    const float next = ruler.PenAfter(pen, character);
    if (ruler.PenAfter(next, kEllipsis) > limit) break;
    kept += character;
    pen = next;
  }
  while (!kept.empty() && kept.back() == ' ') kept.pop_back();
  return kept + kEllipsis;
}

/// Lines too many or too wide for `room` even at the smallest size: as many as its height holds, each cut
/// to its width, and an ellipsis wherever something was left out.
std::vector<std::u32string> Cut(const Ruler& ruler, const std::vector<std::u32string_view>& lines,
                                const TextStyle& style, float size, Vec2 room) {
  const float spare = (room.y / size - ruler.fonts.CapitalHeight(style.font)) / style.lineSpacing;
  const size_t fitting = std::min(lines.size(), spare < 0 ? 1 : static_cast<size_t>(spare) + 1);
  const float limit = room.x / size;
  std::vector<std::u32string> kept;
  for (size_t i = 0; i < fitting; ++i) {
    const bool leftOut = i + 1 == fitting && fitting < lines.size();
    kept.push_back(leftOut || ruler.Width(lines[i]) > limit ? Ellipsised(ruler, lines[i], limit)
                                                            : std::u32string(lines[i]));
  }
  return kept;
}

/// The lines at the largest size, up to the style's, at which they fit into `room`.
Block Fit(const Ruler& ruler, std::u32string_view text, const TextStyle& style, Vec2 room) {
  for (float size = style.size;; size *= kShrinkStep) {
    const float limit = style.wrap ? room.x / size : INFINITY;
    const bool evenly = style.wrap && style.align == TextAlign::Centre;
    const auto lines = evenly ? ruler.BreakEvenly(text, limit) : ruler.Break(text, limit);
    const bool fits =
        HeightOf(ruler, lines.size(), style) * size <= room.y &&
        std::ranges::all_of(lines, [&](auto line) { return ruler.Width(line) * size <= room.x; });
    if (fits) return {{lines.begin(), lines.end()}, size};
    if (size <= style.size * kSmallestFit) return {Cut(ruler, lines, style, size, room), size};
  }
}

/// 0, a half and 1 for the three members of either alignment.
template <class Align>
float Fraction(Align align) {
  return static_cast<int>(align) * 0.5f;
}

}  // namespace

float Typesetting::HeightAt(std::string_view text, const TextStyle& style, float width) {
  FontBackend* fonts = Backend<FontBackend>::Find();
  if (!fonts || style.size <= 0) return 0;
  const Ruler ruler{*fonts, style.font};
  // Breaking evenly gives as many lines as breaking as late as possible.
  const std::u32string characters = DecodeUtf8(text);
  const auto lines = ruler.Break(characters, width / style.size);
  return HeightOf(ruler, lines.size(), style) * style.size;
}

Typesetting::Typesetting(std::string_view text, const TextStyle& style, const Rect& area) {
  FontBackend* fonts = Backend<FontBackend>::Find();
  if (!fonts || style.size <= 0) return;
  const Ruler ruler{*fonts, style.font};
  // No letter takes more than four bytes, so this much always holds the longest text.
  constexpr size_t kLongestBytes = 4 * kLongestText;
  std::u32string characters = DecodeUtf8(text.substr(0, kLongestBytes));
  if (characters.size() > kLongestText || text.size() > kLongestBytes) {
    characters.resize(kLongestText);
    characters += kEllipsis;
  }
  const Block block = Fit(ruler, characters, style, area.Size());

  // From here on in pixels. Lines are centred on their capitals, which is what looks level.
  const float scale = Canvas::ScaleFactor();
  const Rect room{area.min * scale, area.max * scale};
  const float size = std::max(std::floor(block.size * scale * 2) / 2, 1.0f);
  const float capitals = fonts->CapitalHeight(style.font) * size;
  const float leading = style.lineSpacing * size;
  const float height = capitals + (block.lines.size() - 1) * leading;
  float baseline = room.max.y - (room.Size().y - height) * Fraction(style.verticalAlign) - capitals;

  const auto add = [&](std::vector<Glyph>& glyphs, char32_t character, float x, float outline) {
    const float place = std::round(x * kPlacesInAPixel);
    const Vec2 pen{std::floor(place / kPlacesInAPixel), std::round(baseline)};
    const float shift = (place - pen.x * kPlacesInAPixel) / kPlacesInAPixel;
    Glyph glyph = atlas->Find(*fonts, {style.font, character, size, outline, shift});
    glyph.box = {(pen + glyph.box.min) / scale, (pen + glyph.box.max) / scale};
    glyphs.push_back(std::move(glyph));
  };
  for (const std::u32string& line : block.lines) {
    const float left = room.min.x + (room.Size().x - ruler.Width(line) * size) * Fraction(style.align);
    float pen = 0;
    for (const char32_t character : line) {
      if (character > ' ') {
        if (style.outline > 0) add(outlines_, character, left + pen * size, style.outline * scale);
        add(letters_, character, left + pen * size, 0);
      }
      pen = ruler.PenAfter(pen, character);
    }
    baseline -= leading;
  }
}

float Typesetting::Width(std::string_view text, const TextStyle& style) {
  FontBackend* fonts = Backend<FontBackend>::Find();
  if (!fonts) return 0;
  return Ruler{*fonts, style.font}.Width(DecodeUtf8(text)) * style.size;
}

void Typesetting::Draw(UiBrush& brush, Color color, Color outlineColor) const {
  outlineColor.a *= color.a;
  for (const Glyph& glyph : outlines_) brush.Fill(glyph.box, outlineColor, glyph.page, glyph.part);
  for (const Glyph& glyph : letters_) brush.Fill(glyph.box, color, glyph.page, glyph.part);
}

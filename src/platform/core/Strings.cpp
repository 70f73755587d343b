/*
 * Turns numbers into text and compares or splits text by plain bytes. The rounding and the case
 * folding here serve the other functions: FixedText rounds first, and both case-blind comparisons
 * lower copies of their texts.
 */
#include "platform/core/Strings.h"

#include <fmt/core.h>

#include <cmath>

double RoundHalfEven(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  return std::nearbyint(value * scale) / scale;
}

// Adding zero turns a negative zero into a plain one.
std::string ShortestText(float value) { return fmt::format("{}", value + 0.0f); }
std::string ShortestText(double value) { return fmt::format("{}", value + 0.0); }

std::string FixedText(double value, int decimals) {
  // Adding zero comes after the rounding, which can itself make a negative zero: -0.04 to one
  // place gives "0.0".
  return fmt::format("{:.{}f}", RoundHalfEven(value, decimals) + 0.0, decimals);
}

std::string_view BoolText(bool value) { return value ? "True" : "False"; }

std::string ToLower(std::string_view text) {
  std::string lower(text);
  for (char& letter : lower) {
    // Only ASCII capitals change; bytes of multi-byte letters stay as they are.
    if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
  }
  return lower;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) { return ToLower(a) == ToLower(b); }

bool Contains(std::string_view text, std::string_view piece) { return text.find(piece) != text.npos; }

bool ContainsIgnoreCase(std::string_view text, std::string_view piece) {
  return Contains(ToLower(text), ToLower(piece));
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  // An empty separator would match at 0 forever, so it leaves the text whole.
  for (size_t end; !separator.empty() && (end = text.find(separator)) != text.npos;) {
    pieces.emplace_back(text.substr(0, end));
    text.remove_prefix(end + separator.size());
  }
  pieces.emplace_back(text);
  return pieces;
}

// Numbers as text, and comparisons of text. None of it depends on the locale.
#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Rounds to `decimals` places; a half goes to the even neighbour.
double RoundHalfEven(double value, int decimals = 0);

/// The fewest digits that read back as the same number: "50", "47.5". Zero has no sign.
std::string ShortestText(float value);
std::string ShortestText(double value);
/// Exactly `decimals` places, rounded half to even: "50.00".
std::string FixedText(double value, int decimals);
/// "True" or "False".
std::string_view BoolText(bool value);

std::string ToLower(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool Contains(std::string_view text, std::string_view piece);
bool ContainsIgnoreCase(std::string_view text, std::string_view piece);
/// Splits at every separator and keeps empty pieces; an empty text gives one empty piece.
std::vector<std::string> Split(std::string_view text, std::string_view separator);

// The games service's two screens.
#include <fmt/core.h>

#include "backends/local/LocalGamesService.h"
#include "backends/local/Sheet.h"

namespace local {
namespace {

using namespace anchors;

constexpr float kRowGap = 6;

/// The box at `index` of a list that runs across `columns` and then down.
SceneObject& AddCell(SceneObject& body, int index, int columns, Vec2 size) {
  // Cells fill a row from left to right before the next starts, and y falls as the list goes down.
  // With two columns, index 3 is column 1 of row 1, so a 420 by 72 cell sits at (426, -78).
  const Vec2 offset = Vec2(index % columns, -(index / columns)) * (size + kRowGap);
  return AddBox(body, "Row", {kTopLeft, offset, size}, kSlate).Object();
}

Vec2 ListSize(int count, int columns, Vec2 cell) {
  // Rows are rounded up, and the gap after the last row and column is taken off. Five 420 by 72
  // cells in two columns need (5 + 1) / 2 = 3 rows, so 846 by 228. An empty list still gets the
  // height of one row.
  return Vec2(columns, std::max(1, (count + columns - 1) / columns)) * (cell + kRowGap) - kRowGap;
}

/// "yyyy-MM-dd HH:mm".
std::string WithoutSeconds(const std::string& time) { return time.substr(0, time.rfind(':')); }

}  // namespace

void LocalGamesService::ShowLeaderboard() {
  static constexpr Vec2 kRow{560, 52};
  std::vector<Score> scores;
  for (const auto& [id, board] : record_.scores) scores.insert(scores.end(), board.begin(), board.end());
  if (scores.empty())
    return Sheet::Message("Leaderboard", "No score yet. Finish a level to set the first.").Open();

  const int count = static_cast<int>(scores.size());
  // Refers to `scores` and `count` on the stack, so it must have run by the time this method
  // returns.
  const auto furnish = [&](SceneObject& body, const auto&) {
    for (int i = 0; i < count; ++i) {
      SceneObject& row = AddCell(body, i, 1, kRow);
      const Color color = i == 0 ? kGold : kChalk;
      AddText(row, std::to_string(i + 1), {kLeft, {12, 0}, {40, 36}}, {Font::Bold, 22}, color);
      AddText(row, "You", {kLeft, {68, 0}, {80, 36}}, {Font::Bold, 20, TextAlign::Left});
      // The cut falls at the last colon, so a saved time must carry its seconds: "08:15:42" shows
      // as "08:15".
      AddText(row, WithoutSeconds(scores[i].time), {kLeft, {140, 0}, {220, 36}},
              {Font::Body, 16, TextAlign::Left}, kGrey);
      AddText(row, std::to_string(scores[i].value), {anchors::kRight, {-20, 0}, {160, 36}},
              {Font::Bold, 24, TextAlign::Right}, color);
    }
  };
  Sheet{"Leaderboard", ListSize(count, 1, kRow), furnish}.Open();
}

void LocalGamesService::ShowAchievements() {
  static constexpr Vec2 kCell{420, 72};
  static constexpr int kColumns = 2;
  const int count = static_cast<int>(listings_.size());
  // An entry under the id is enough; the time in it is not looked at. The cells and the title
  // share this test, so they agree.
  const auto isEarned = [this](const Listing& listing) { return record_.earned.contains(listing.id); };

  const auto furnish = [&](SceneObject& body, const auto&) {
    for (int i = 0; i < count; ++i) {
      const Listing& listing = listings_[i];
      const bool earned = isEarned(listing);
      SceneObject& cell = AddCell(body, i, kColumns, kCell);
      AddStar(cell, "Star", {kLeft, {16, 0}, {42, 42}}, earned ? kGold : kSlateRaised);
      AddText(cell, listing.title, {kLeft, {74, 13}, {330, 28}}, {Font::Bold, 20, TextAlign::Left},
              earned ? kChalk : kGrey);
      AddText(cell, listing.description, {kLeft, {74, -14}, {330, 24}}, {Font::Body, 16, TextAlign::Left},
              kGrey);
    }
  };
  // Counts listings, not record entries, so an earned id that is not listed is left out and the
  // first number cannot exceed the second.
  const std::string title =
      fmt::format("Achievements: {} of {}", std::ranges::count_if(listings_, isEarned), count);
  Sheet{title, ListSize(count, kColumns, kCell), furnish}.Open();
}

}  // namespace local

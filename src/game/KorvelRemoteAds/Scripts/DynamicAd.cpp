/*
 * Applies defaults, saved-counter names and remote JSON to the seven interstitial placements, all
 * by walking one table. Each row ties a DynamicAd field to its JSON key, counter name and default
 * wait, so a new placement needs a field and a row. ReadJson overwrites only what the text
 * supplies, so defaults loaded beforehand remain for the rest.
 */
#include "game/KorvelRemoteAds/Scripts/DynamicAd.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::json;

struct Placement {
  RemoteDynamicAd DynamicAd::*field;
  const char* jsonKey;
  /// Part of the saved counter's key.
  const char* name;
  float defaultWait;
};

// The names mix two spellings, but changing one would change the key of its saved counter. Only
// the last two rows have a default wait, 20 and 60.
constexpr Placement kPlacements[] = {
    {&DynamicAd::mainMenu, "mainMenu", "main_menu", 0},
    {&DynamicAd::levelSelection, "levelSelection", "level_selection", 0},
    {&DynamicAd::pause, "pause", "pause", 0},
    {&DynamicAd::levelEnd, "levelEnd", "level_end", 0},
    {&DynamicAd::onDemand, "onDemand", "on_demand", 0},
    {&DynamicAd::idleTime, "idleTime", "idleTime", 20},
    {&DynamicAd::gameplayBreak, "gameplayBreak", "gameplayBreak", 60},
};

/// The nearest value that `Number` can hold.
template <class Number>
Number Saturated(const Json& number) {
  using Limits = std::numeric_limits<Number>;
  // Clamping comes first because casting a double that is out of range is undefined. For an int,
  // 1e12 becomes 2147483647 and 2.9 is cut to 2. The lower bound is lowest(), as min() of a float
  // is its smallest positive value.
  return static_cast<Number>(std::clamp<double>(number.get<double>(), Limits::lowest(), Limits::max()));
}

void ReadPlacement(const Json& object, RemoteDynamicAd& placement) {
  for (const auto& [key, value] : object.items()) {
    // Each type is tested before get, which throws on a mismatch; a skipLevel of "3" in quotes is
    // thus passed over.
    if (key == "enabled" && value.is_boolean()) placement.enabled = value.get<bool>();
    if (key == "networkSequence" && value.is_string()) placement.networkSequence = value.get<std::string>();
    if (key == "adWaitTime" && value.is_number()) placement.adWaitTime = Saturated<float>(value);
    if (key == "levelToStartFrom" && value.is_number()) placement.levelToStartFrom = Saturated<int>(value);
    if (key == "skipLevel" && value.is_number()) placement.skipLevel = Saturated<int>(value);
  }
}

}  // namespace

void DynamicAd::LoadDefaultValues() {
  for (const Placement& placement : kPlacements) {
    (this->*placement.field).SetDefaultValues(placement.defaultWait, placement.name);
  }
}

void DynamicAd::SetupNames() {
  for (const Placement& placement : kPlacements) (this->*placement.field).InitShowCounter(placement.name);
}

bool DynamicAd::ReadJson(std::string_view json) {
  // With exceptions off, malformed text gives a discarded value. That is not an object, so the
  // next line rejects it just as it rejects an array.
  const Json root = Json::parse(json, nullptr, /*allow_exceptions=*/false);
  if (!root.is_object()) return false;
  for (const Placement& placement : kPlacements) {
    const auto found = root.find(placement.jsonKey);
    if (found != root.end() && found->is_object()) ReadPlacement(*found, this->*placement.field);
  }
  return true;
}

// What a level is made of, before any of it has a place: its land, its kind of hunt and its quarry.
//
// The first levels are rows of a table written by hand. The rest are planned to fit the goals that the hub's
// generator drew for them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/lands/Land.h"

namespace Korvel {
class Level;
}

namespace content {

enum class HuntKind {
  Stalk,    ///< Every animal is on the field from the start.
  Waves,    ///< Animals run across the field until enough have fallen.
  Endless,  ///< A herd to begin with, and newcomers for as long as the hunt lasts.
};

enum class Role {
  Grazes,   ///< Stands still.
  Roams,    ///< Walks to and fro; in waves, runs across.
  Flees,    ///< Roams until the first shot, then runs for the far side of the field.
  Attacks,  ///< Roams until the first shot, then comes for the hunter.
};

struct Herd {
  Korvel::AnimalName species;
  int count;
  Role role;
};

struct Flock {
  Bird species;
  int count;
  /// Only there to be looked at: the goal does not count on it.
  bool extra = false;
};

struct LevelPlan {
  std::string_view title;
  Habitat habitat = Habitat::Alpine;
  TimeOfDay time = TimeOfDay::Day;
  HuntKind kind = HuntKind::Stalk;
  /// The first is the one that the intro shows; without any, the first flock is.
  std::vector<Herd> herds;
  std::vector<Flock> flocks;
  /// How far from the hunter the quarry keeps. A rifle loses half its punch at 70.
  float reach = 55;
  /// Multiplies the health of all but the runners, so that a better weapon is worth its price later on.
  float toughness = 1;
  std::string hint;

  /// The kills that win the level.
  int Goal() const;
  bool Has(Role role) const;
};

struct HandmadeLevel {
  LevelPlan plan;
  float seconds;
  int reward;
  int headShots = 0;
  int lungShots = 0;
};

const std::vector<HandmadeLevel>& HandmadeLevels();

LevelPlan PlanLevel(int index, const Korvel::Level& goals);
/// The game takes a scene for a night scene by the word "Night" in its name.
std::string SceneNameOf(int index);
/// The level's bare land.
Land LandOf(int index);

}  // namespace content

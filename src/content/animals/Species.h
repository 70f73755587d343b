// One row of the table of species: the measurements, coat and headgear from which a beast is built.
//
// Every length is a share of the animal's height at the withers, and `size` turns that into world units.
// Angles are degrees. Widths and girths are radii.
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "content/animals/Animals.h"
#include "content/animals/Coat.h"
#include "content/animals/Horns.h"

namespace content::animals {

struct Torso {
  /// From the rump to the point of the chest.
  float length;
  /// Heights of the top line, behind the withers.
  float back, croup;
  /// Heights of the bottom line, from front to rear.
  float chest, belly, flank;
  float width, hipWidth;
};

struct Neck {
  float length;
  /// Above the horizontal.
  float angle;
  /// Width and depth, near the shoulders and behind the head.
  Vec2 base, top;
  /// How far down the chest it sets out.
  float set = 0.38f;
};

struct Head {
  float length;
  /// Width and depth.
  Vec2 skull, muzzle;
  /// The share of the length at which the muzzle starts.
  float stop;
  /// How far the bridge of the nose lies below the brow.
  float dish;
  /// Below the horizontal.
  float pitch;
};

struct Ears {
  float length, width;
  /// From upright, toward the side.
  float spread;
  /// -1 for a pricked triangle, 0 for a leaf, 1 for a round ear.
  float roundness = 0;
};

struct Legs {
  /// Of the thigh from front to back, of the forearm, and of the shin.
  float thigh, forearm, shin;
  /// Heights of the joints that show as a front knee and a hock.
  float knee, hock;
  /// How far a paw reaches forward; 0 for a hoof.
  float paw = 0;
};

struct Tail {
  float length;
  /// Girth at its root, its middle and near its tip.
  Vec3 girth;
  /// Below the horizontal where it sets out, and how far it has curled back up by the tip.
  float droop, curl = 0;
};

/// Locks of long hair in the coat's own colour, on both sides: a mane, a beard, a ruff.
struct Tufts {
  Part part;
  /// They are spread from the first of each pair to the second. See `Mark` for the coordinates.
  Vec2 along, around;
  int count;
  float length, width;
  Vec3 lie;
};

inline constexpr uint32_t kDarkEye = 0x3a2214;

/// Every beast of the game stands within these, from the ground to the top of its head, horns aside. Only
/// `size` is in units and the rest of a row is shares of it, so a beast outside them is nearly always a
/// slip: a size typed in the wrong unit, or a neck or ears out by a factor, which no picture would hide.
inline constexpr float kShortestBeast = 1.2f, kTallestBeast = 3.5f;

struct Species {
  Korvel::AnimalName name;
  std::string_view displayName;
  Family family;
  std::vector<Habitat> homes;
  /// The height at the withers in units, the one length of the row that is not a share. The beast it makes
  /// must stand between `kShortestBeast` and `kTallestBeast` from the ground to the top of its head.
  float size;
  Torso torso;
  Neck neck;
  Head head;
  Ears ears;
  Legs legs;
  Tail tail;
  /// The ground colour of each skin.
  std::vector<uint32_t> skins;
  std::vector<Mark> marks;
  std::vector<Tufts> tufts = {};
  const Horns* horns = nullptr;
  uint32_t iris = kDarkEye;
  bool predator = false;
  /// Its body is a separate object. Only for a species with one skin and no horns, or the two would not
  /// match.
  bool leavesCorpse = false;
};

std::span<const Species> DeerAndAntelopes();
std::span<const Species> GoatsCattleAndSwine();
std::span<const Species> BearsCatsAndDogs();

/// All the tables above, where a name is looked up and where the rows are counted against the names.
inline std::array<std::span<const Species>, 3> SpeciesTables() {
  return {DeerAndAntelopes(), GoatsCattleAndSwine(), BearsCatsAndDogs()};
}

}  // namespace content::animals

// What makes one kind of land look unlike another: its light, colours, plants, skyline and weather.
#pragma once

#include <vector>

#include "content/animals/Animals.h"
#include "content/lands/Prop.h"
#include "platform/rendering/Environment.h"

namespace content {

struct SkyStyle {
  Atmosphere air;
  /// Of the sun's or the moon's disc, and its width in degrees.
  Color disc;
  float discSize;
  Color cloudLit;
  Color cloudShade;
  int clouds;
  int stars = 0;
  bool aurora = false;
  /// How much of their own colour things lose: by moonlight the eye sees little but blue.
  float pallor = 0;
  /// How much darker the ground is at the hunter's feet than out in the field, which draws the eye there.
  float gloom = 0.08f;

  Color Seen(Color albedo) const {
    constexpr Vec3 kSensitivity{0.15f, 0.5f, 0.3f};
    constexpr Vec3 kMoonBlue{0.68f, 0.86f, 1.12f};
    return Lerp(albedo, Color(kMoonBlue * glm::dot(Vec3(albedo), kSensitivity), albedo.a), pallor);
  }
};

struct GroundStyle {
  /// The open ground is a patchwork of these three.
  Color deep;
  Color lush;
  Color dry;
  Color trail;
  Color shore;
  Color underWoods;
  Color rock;
  /// Its opacity is how much it hides the reflections.
  Color water;
  /// How high the hills behind the woods rise.
  float hills;
  /// Lies on whatever faces up, as thickly as it is opaque: moss or snow.
  Color dusting;
};

struct Planting {
  PropKind kind;
  /// Against the others of its list.
  float share;
  std::vector<Color> tints;
};

struct MeadowStyle {
  /// 1 for a hay meadow.
  float density;
  float height;
  /// The blades rise out of the ground's colour toward one of these.
  std::vector<Color> tips;
  /// The share of the plants that are flowers, where they grow thickest.
  float blossom;
  std::vector<Color> flowers;
};

enum class PeakShape { Horn, Dome, Mesa, Volcano };

/// A ring of mountains all the way round.
struct MountainRange {
  PeakShape shape;
  int count;
  float distance;
  float height;
  float radius;
  Color foot;
  Color rock;
  /// The shares of the height at which rock and then snow begin.
  float treeLine;
  float snowLine;
};

/// What drifts through the air around the stand.
enum class Drift { Seeds, Leaves, Snow, Fireflies };

struct LandStyle {
  SkyStyle day;
  SkyStyle night;
  GroundStyle ground;
  MeadowStyle meadow;
  std::vector<Planting> trees;
  /// 1 for a closed forest.
  float woodDensity;
  /// What lies about in the open, besides rocks.
  std::vector<Planting> undergrowth;
  /// Stands on the lake's far shore.
  PropKind dwelling;
  std::vector<MountainRange> skyline;
  Drift dayDrift;
  Drift nightDrift;
};

const LandStyle& StyleOf(Habitat habitat);

}  // namespace content

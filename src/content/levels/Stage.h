// The patch of level ground on which a level's set pieces are played, with the lake and the skyline behind.
//
// Places on it are given as (right, away): across the view of its cameras, and away from them.
#pragma once

#include <string>

#include "content/levels/LevelPlan.h"

namespace Korvel {
class Level;
}

namespace content {

class Stage {
 public:
  /// Chooses the ground and keeps it clear; do so before the land is built.
  Stage(Land& land, TimeOfDay time);

  /// The ground there, in the stage's own frame.
  Vec3 Ground(Vec2 place) const;
  /// A group that stands at the origin and is lit as the animals are.
  SceneObject& AddSetPiece(SceneObject& parent, std::string name) const;
  /// Stands a set piece's child on the ground and leans it to the slope. At `heading` 0 it faces away.
  void Put(SceneObject& actor, Vec2 place, float heading) const;

  struct Shot {
    /// What the camera looks at and swings about.
    Vec3 focus;
    float distance;
    /// How far it looks down, and its swing from side to side, in degrees.
    float pitch = 4;
    float fromYaw = -8;
    float toYaw = 8;
    /// Seconds for one swing.
    float seconds = 9;
    /// Moves the subject this far to the left in the picture, in units of the world.
    float offCentre = 0;
  };
  /// It comes with a lamp, which keeps the actors from turning into silhouettes.
  void AddCamera(SceneObject& setPiece, const Shot& shot) const;

 private:
  const Land& land_;
  TimeOfDay time_;
  Pose origin_;
};

/// The preview of the quarry, the requirements panel, the music and the ambience.
void AddIntro(const Stage& stage, int index, const LevelPlan& plan, const Korvel::Level& goals);
/// The trophy and the missed shot. The hunter carries the weapon of that index.
void AddHunterScene(const Stage& stage, const LevelPlan& plan, int weapon);

/// Level canvases lie under the game's own screens.
inline constexpr int kLevelCanvasOrder = -10;

}  // namespace content

// Moves a hierarchy by one clip at a time: what `Animation` and `Animator` have in common.
//
// A player told which renderers its objects bend may leave them unposed while no camera can see any of
// those, and pose them only every second or fourth frame while they look small. Its clip runs on all the
// same, and the objects take the pose they would have had before they come into view, or when the clip is
// stopped or changed.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/scene/Component.h"

class Armature;
class Renderer;

class ClipPlayer : public Component {
 public:
  /// For the engine: advances every live player by this frame's game time.
  static void RunAll();

  /// The renderers that draw what this player moves; empty for a player that always poses its objects.
  /// Whatever else its clips move (a collider's anchor, say) must stand still within each clip.
  std::vector<Ref<Renderer>> shows;

 protected:
  void OnEnable() override;
  /// Stops the clip.
  void OnDisable() override;
  /// Once a frame, before the clip moves on: the place to choose one. Returns how fast it should run.
  virtual float Steer() = 0;

  /// Starts `clip` from its beginning, taking `fade` seconds to get there from the present pose.
  void Begin(std::shared_ptr<const AnimationClip> clip, float fade);
  void Seek(float time) { time_ = time; }
  /// Leaves the objects in the pose that the clip has given them so far.
  void End();
  /// Null once a clip that does not loop has shown its last frame.
  const AnimationClip* Playing() const { return clip_.get(); }
  /// What each track of a clip moves: a bone of the armature below the player, or else a descendant object.
  /// Kept dense, for a clip runs through them all every frame that it is shown.
  struct Targets {
    Ref<Armature> armature;
    /// For each track, its bone; -1 for one that moves an object.
    std::vector<int16_t> bones;
    /// For each track that moves an object, in order of the tracks; empty for a name that is not there.
    std::vector<Ref<SceneObject>> objects;
  };
  Targets FindTargets(const AnimationClip& clip) const;
  /// A bone is always on, so a track's switches leave it alone.
  static void Show(const AnimationClip& clip, const Targets& targets, float time, float weight);
  /// Puts the objects in the pose that they were spared.
  void CatchUp();

 private:
  void Advance(float seconds);
  /// Shows the clip now, or leaves that for when it can be seen.
  void ShowWhenSeen(const std::shared_ptr<const AnimationClip>& clip, float time, float weight);

  std::shared_ptr<const AnimationClip> clip_;
  /// The clip, and the time in it, that the objects should show but do not yet.
  std::shared_ptr<const AnimationClip> owed_;
  float owedTime_ = 0;
  /// Frames that have passed since the objects last showed the clip.
  int framesOwed_ = 0;
  /// Until its first frame a clip is shown, seen or not, so that what stands still in it is in place.
  bool fresh_ = false;
  /// Switching objects on and off runs their components, which cannot wait.
  bool switches_ = false;
  Targets targets_;
  float time_ = 0;
  float fadeLeft_ = 0;
  Roster<ClipPlayer>::Seat seat_;
};

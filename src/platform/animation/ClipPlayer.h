// Moves a hierarchy by one clip at a time: what `Animation` and `Animator` have in common.
#pragma once

#include <memory>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/scene/Component.h"

class ClipPlayer : public Component {
 public:
  /// For the engine: advances every live player by this frame's game time.
  static void RunAll();

 protected:
  void OnEnable() override;
  /// Stops the clip.
  void OnDisable() override;
  /// Once a frame, before the clip moves on: the place to choose one. Returns how fast it should run.
  virtual float Steer() = 0;

  /// Starts `clip` from its beginning, taking `fade` seconds to get there from the present pose.
  void Begin(std::shared_ptr<const AnimationClip> clip, float fade);
  void Seek(float time) { time_ = time; }
  /// Leaves the objects as they are.
  void End() { clip_.reset(); }
  /// Null once a clip that does not loop has shown its last frame.
  const AnimationClip* Playing() const { return clip_.get(); }
  /// The object that each track of `clip` moves; empty for a name that is not there.
  std::vector<Ref<SceneObject>> FindTargets(const AnimationClip& clip) const;
  static void Show(const AnimationClip& clip, const std::vector<Ref<SceneObject>>& targets, float time,
                   float weight);

 private:
  void Advance(float seconds);

  std::shared_ptr<const AnimationClip> clip_;
  std::vector<Ref<SceneObject>> targets_;
  float time_ = 0;
  float fadeLeft_ = 0;
  Roster<ClipPlayer>::Seat seat_;
};

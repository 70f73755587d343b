/*
 * Turns motions written as shares of a clip's length into keyframes, one track for each of the
 * cast.
 */
#include "content/weapons/Choreography.h"

#include "platform/animation/AnimationClip.h"

namespace content {

std::shared_ptr<const AnimationClip> Choreograph(const std::vector<Performer>& cast, std::string name,
                                                 float seconds, const std::vector<Motion>& motions) {
  AnimationClip clip{std::move(name), seconds};
  for (const Performer& performer : cast) {
    // A motion for a part outside the cast is ignored.
    const auto motion = std::ranges::find(motions, performer.name, &Motion::part);
    std::vector<Beat> beats = motion == motions.end() ? std::vector<Beat>{} : motion->beats;
    // Beats must be in rising order, since only the first and last are checked. One at 0.4 becomes
    // 0, 0.4 and 1.
    if (beats.empty() || beats.front().at > 0) beats.insert(beats.begin(), {0});
    if (beats.back().at < 1) beats.push_back({1});

    AnimationTrack& track = clip.tracks.emplace_back(AnimationTrack{.target = performer.name, .eased = true});
    for (const Beat& beat : beats) {
      track.position.push_back({beat.at * seconds, performer.rest + beat.shift});
      track.rotation.push_back({beat.at * seconds, FromEuler(beat.turn)});
    }
  }
  return std::make_shared<const AnimationClip>(std::move(clip));
}

}  // namespace content

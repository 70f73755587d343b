// The names by which the rules and the content find each other: content builds and registers under them,
// the rules look them up, so that each is written once.
#pragma once

namespace Korvel {

/// The scene that every way out of a hunt ends in.
inline constexpr const char* kMainMenuScene = "MainMenu";
/// Shown once, at the first launch.
inline constexpr const char* kCinematicScene = "Starting_Cinematic";
/// What a shot, a blow or a blast tells what it strikes, with the damage that it does.
inline constexpr const char* kDamageMessage = "Damage";

namespace tag {

/// The player's body: what every animal that attacks is after.
inline constexpr const char* kPlayer = "Player";
/// A part of an animal that bleeds when it is struck.
inline constexpr const char* kFlesh = "flesh";
/// An escape zone, which an animal in flight leaves the level by.
inline constexpr const char* kFinish = "Finish";

}  // namespace tag
}  // namespace Korvel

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
/// The bone at the root of every animal's skeleton; its first child is the spine.
inline constexpr const char* kRootBoneName = "ERoot_M";
/// The clip of a bird that has fallen to the ground.
inline constexpr const char* kImpactClip = "impact";
/// The clip of the hand that throws a grenade.
inline constexpr const char* kThrowClip = "throwAnim";
/// The store's pulses: of the weapon just taken, and of the balance when coins come in.
inline constexpr const char* kWeaponSelectedPulse = "WeaponSelected";
inline constexpr const char* kCoinsGetPulse = "CoinsGetAnim";

namespace tag {

/// The player's body: what every animal that attacks is after.
inline constexpr const char* kPlayer = "Player";
/// A part of an animal that bleeds when it is struck.
inline constexpr const char* kFlesh = "flesh";
/// An escape zone, which an animal in flight leaves the level by.
inline constexpr const char* kFinish = "Finish";
/// The end of a flight lane: a bird that reaches it is gone, and calls the next wave.
inline constexpr const char* kBirdKiller = "BirdKiller";
/// Halfway down the field: an animal that gets past the hunter calls the next wave.
inline constexpr const char* kRespawn = "Respawn";
/// Scenery that the end screens of a level would clash with, hidden while they show. No level of ours tags
/// any yet; the hub still looks, so that a handmade one may.
inline constexpr const char* kWorldObjectToHide = "WorldObjectToHide";

}  // namespace tag
}  // namespace Korvel

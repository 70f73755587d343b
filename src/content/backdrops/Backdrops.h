// The two scenes in which nothing is hunted: the view behind the menus, and the opening film.
#pragma once

namespace content {

/// Seconds from the film's loading to the menu's. The first five lie behind the loading screen.
inline constexpr float kCinematicLength = 14.5f;

/// Registers "MainMenu" and "Starting_Cinematic".
void RegisterBackdrops();

void BuildMenuBackdrop();
void BuildCinematic();

}  // namespace content

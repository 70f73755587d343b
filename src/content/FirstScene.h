// The scene that the app starts in. All that it builds lives under one kept root, for the whole run.
#pragma once

namespace content {

/// The managers and every screen. The screen manager takes over once the remote values are settled.
void BuildFirstScene();

/// Adds the menu music to the scene being built. It ends with that scene, so it never plays over a hunt.
void AddMenuMusic();

}  // namespace content

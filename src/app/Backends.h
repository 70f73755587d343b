// Which implementation stands behind each of the engine's interfaces.
#pragma once

/// Everything a run needs, with nothing drawn and nothing heard. The two below replace some of it.
void InstallHeadlessBackends();
/// Draws into the current graphics context.
void InstallDrawingBackends();
/// Sound, links and the network of the player's machine.
void InstallDesktopBackends();

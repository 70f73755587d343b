// Which implementation stands behind each of the engine's interfaces.
#pragma once

/// Everything a run needs, with nothing drawn and nothing heard. A window replaces what it does better.
void InstallHeadlessBackends();

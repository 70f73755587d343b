// The options of `korvel-hunt`.
#pragma once

#include <variant>

#include "app/Game.h"

/// The game that the arguments ask for, or the exit code once the help or a complaint has been printed.
std::variant<GameOptions, int> ParseCommandLine(int argc, const char* const* argv);

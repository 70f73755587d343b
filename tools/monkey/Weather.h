// What the world outside the game is doing: the remote values, the network, and which services work.
#pragma once

#include <filesystem>
#include <string>

#include "platform/core/Random.h"

namespace Weather {

/// Puts remote values of some kind, sound or not, into the data folder before a start.
void ServeRemoteValues(const std::filesystem::path& dataFolder, Rng& rng);
/// Breaks one thing, and says what.
std::string Worsen(Rng& rng);
/// Mends everything.
void Clear();

}  // namespace Weather

// What of a save is the player's progress: coins, birds killed, the levels reached and unlocked, the
// weapons bought.
//
// Every start hands it to the preferences, so that a file holding none of it never wins over one that
// does, and a player who is left without it is told.
#pragma once

class SavedValues;

namespace content {

/// Any of it, in the kind of value that the game writes for it.
bool HoldsProgress(const SavedValues& values);

}  // namespace content

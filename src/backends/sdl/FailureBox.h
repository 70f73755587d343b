// Tells a player who started the game from a desktop why it cannot run: there, nobody reads what the game
// writes to its error output.
#pragma once

#include <string>
#include <string_view>

namespace sdl {

/// Shows `lead` and `reason`, one after the other, in a box of its own and waits until the player closes it.
/// The box goes when the game ends, even if it is stopped meanwhile.
/// Does nothing where no display can be reached, nor where the environment sets `KORVEL_NO_MESSAGE_BOX`, as
/// the tests that make the game fail on purpose do.
void ShowFailure(const std::string& title, std::string_view lead, std::string_view reason);

}  // namespace sdl

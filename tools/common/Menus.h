// The way through the menus to a level, one press at a time.
#pragma once

#include <string>

namespace Menus {

/// The control that leads on toward starting `level` (from 0) with `weapon`; empty when none is within reach.
std::string WayToward(int level, int weapon);

}  // namespace Menus

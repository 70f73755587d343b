// The way through the menus to a level, one press at a time.
#pragma once

namespace Menus {

/// Presses the control that leads on toward starting `level` (from 0) with `weapon`, if one is within reach.
void PressToward(int level, int weapon);

}  // namespace Menus

// Put on a popup that can appear during play: while it is live, the mouse is not captured.
#pragma once

#include "platform/input/MouseClaim.h"

class FreesMouse final : public MouseClaim<FreesMouse> {};

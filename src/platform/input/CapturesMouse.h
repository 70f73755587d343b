// Marks play: while one of these is live, the mouse is captured, unless the player uses the touch screen,
// the app is paused or out of focus, or something `FreesMouse`.
#pragma once

#include "platform/input/MouseClaim.h"

class CapturesMouse : public MouseClaim<CapturesMouse> {};

// Many pictures of one size as one.
#pragma once

#include <vector>

#include "platform/rendering/Bitmap.h"

/// The pictures side by side, each shrunk by a whole factor, over `ground`.
Bitmap ContactSheet(const std::vector<Bitmap>& pictures, int columns, int shrink = 1, Color ground = kBlack);

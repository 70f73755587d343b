// The outlines of the icons, on a sheet of 100 by 100.
#pragma once

#include "content/kit/Shape.h"
#include "content/ui/Icons.h"

namespace content {

/// For any icon but the coins, which are painted in colour.
Shape IconShape(Icon icon);

}  // namespace content

// The top of an animal's figure, for the marker that tells the hunter how far it is.
//
// The highest points of each bone's share of the skin, and of each piece of headgear, leaning a little
// forward and back as well, so that whichever way the pose turns a part one of them stays near its top.
#pragma once

#include <vector>

#include "content/animals/Figure.h"
#include "platform/ui/IndicatorTarget.h"

namespace content::animals {

std::vector<IndicatorTarget::CrownPoint> CrownOf(const Figure& figure, const Creature& creature);

}  // namespace content::animals

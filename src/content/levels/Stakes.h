// A ring of flagged stakes round the hunter's stand, which shows him where the unseen fence will stop him.
#pragma once

namespace content {

class Land;

void AddStakes(const Land& land);

}  // namespace content

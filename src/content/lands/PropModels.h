// The makers of the props' models. Each gives another specimen for another stream of numbers.
#pragma once

#include "content/lands/Prop.h"
#include "platform/core/Random.h"

namespace content {

PropModel MakeSpruce(Detail detail, Rng& rng);
PropModel MakeSnowySpruce(Detail detail, Rng& rng);
PropModel MakePine(Detail detail, Rng& rng);
PropModel MakeOak(Detail detail, Rng& rng);
PropModel MakeBirch(Detail detail, Rng& rng);
PropModel MakeAcacia(Detail detail, Rng& rng);
PropModel MakeBaobab(Detail detail, Rng& rng);
PropModel MakeDeadTree(Detail detail, Rng& rng);
PropModel MakeBush(Detail detail, Rng& rng);

PropModel MakeRock(Detail detail, Rng& rng);
PropModel MakeLog(Detail detail, Rng& rng);
PropModel MakeTermiteMound(Detail detail, Rng& rng);
PropModel MakeCabin(Detail detail, Rng& rng);
PropModel MakeHut(Detail detail, Rng& rng);

}  // namespace content

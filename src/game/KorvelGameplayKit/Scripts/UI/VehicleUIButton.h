// One entry of the vehicle list, which puts its vehicle on the card.
#pragma once

#include <memory>

#include "platform/scene/Component.h"

class Image;

namespace Korvel {

struct VehicleData;

/// Its object also carries a `Button`.
class VehicleUIButton : public Component {
 public:
  std::shared_ptr<VehicleData> _vehicleData;
  Ref<Image> icon;

  void Initialize();

 protected:
  void OnFirstFrame() override { Initialize(); }
};

}  // namespace Korvel

// The x-ray post effect: drains the view of its colours, so that x-ray materials shine out of it.
//
// It works while it is enabled, on the camera of the same object, if that has post-processing on.
#pragma once

#include "platform/scene/Component.h"

class PostVolume final : public Component {
 public:
  /// What black becomes, and what white becomes.
  Color shadows = Rgb(0x020814);
  Color highlights = Rgb(0x27578c);
};

// The bullets and arrows that really fly, each with its own camera.
#pragma once

#include "platform/scene/Template.h"

namespace content {

/// With `sabot`, it leaves the muzzle in a sleeve that falls away.
Template BulletTemplate(bool sabot);
Template ArrowTemplate(float length);

}  // namespace content

// What the screen manager knows of a daily-rewards panel: it shows the canvas on the main menu, after a
// loading screen, while a reward is ready.
#pragma once

#include "platform/scene/Component.h"

class Canvas;

class DailyRewards : public Component {
 public:
  Ref<Canvas> canvas;
  bool readyToClaim = false;
};

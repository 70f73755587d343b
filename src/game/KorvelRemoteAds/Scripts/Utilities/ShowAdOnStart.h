// Asks for the ads that belong at the end of a loading screen.
#pragma once

#include "platform/scene/Component.h"

class ShowAdOnStart : public Component {
 public:
  void ShowAd();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

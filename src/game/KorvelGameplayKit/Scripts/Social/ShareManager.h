// Shares a picture of the screen together with the game's store link.
#pragma once

#include "game/KorvelGameplayKit/Utils/Singleton.h"

class ShareManager : public Singleton<ShareManager> {
 public:
  /// For a button.
  void ShareApp();

 protected:
  /// It lives as long as its object.
  void OnCreate() override {}

 private:
  Sequence TakeSSAndShare();
};

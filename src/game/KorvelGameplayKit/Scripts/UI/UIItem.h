// A control with a locked and an unlocked look. The button on its own object works only while unlocked.
#pragma once

#include <vector>

#include "platform/scene/SceneObject.h"

class Image;
class Text;

namespace Korvel {

class UIItem : public Component {
 public:
  /// Each optional.
  Ref<SceneObject> lockUI, unlockUI;
  /// What `UpdateItemsOpacity` tints.
  std::vector<Ref<Image>> images;
  std::vector<Ref<Text>> texts;

  void LockMe(bool updateItemOpacity);
  void UnLockMe(bool updateItemOpacity);
  void UpdateItemsOpacity(float opacityValue);

 private:
  void ShowLock(bool locked);
};

}  // namespace Korvel

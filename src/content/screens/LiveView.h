// Keeps a decoration in step with the game: runs its `refresh` when it comes up and in every frame after.
#pragma once

#include <functional>

#include "platform/scene/Component.h"

namespace content {

class LiveView : public Component {
 public:
  explicit LiveView(std::function<void()> refresh) : refresh_(std::move(refresh)) {}

 protected:
  void OnEnable() override { refresh_(); }
  void OnFrame() override { refresh_(); }

 private:
  std::function<void()> refresh_;
};

}  // namespace content

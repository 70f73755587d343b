// Keeps a piece of a screen up to date with something that no script writes to it.
#pragma once

#include <functional>

#include "platform/scene/Component.h"

namespace content {

class Refresher : public Component {
 public:
  enum class When { Shown, EveryFrame };

  Refresher(When when, std::function<void()> refresh) : when_(when), refresh_(std::move(refresh)) {}
  explicit Refresher(std::function<void()> refresh) : Refresher(When::EveryFrame, std::move(refresh)) {}

 protected:
  void OnEnable() override { refresh_(); }
  void OnFrame() override {
    if (when_ == When::EveryFrame) refresh_();
  }

 private:
  When when_;
  std::function<void()> refresh_;
};

}  // namespace content

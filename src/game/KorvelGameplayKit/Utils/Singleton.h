// The base of the long-lived managers, which everything else reaches through `Instance`.
#pragma once

#include "platform/core/ClassWide.h"
#include "platform/scene/Scenes.h"

template <class T>
class Singleton : public Component {
 public:
  /// The first active `T`, remembered for as long as it lives. Empty when there is none: this never
  /// creates one.
  static Ref<T> Instance() {
    if (!*instance) *instance = Scenes::FindFirst<T>();
    return *instance;
  }

 protected:
  /// Outlives scene loads and removes duplicates. A manager that overrides this without calling it lives
  /// and dies with its scene.
  void OnCreate() override {
    Object().KeepAcrossLoads();
    const auto copies = Scenes::FindAll<T>();
    for (size_t i = 1; i < copies.size(); ++i) copies[i]->Object().Destroy();
  }

 private:
  static inline ClassWide<Ref<T>> instance;
};

// A canvas to put elements on, and a finger to press them with.
#pragma once

#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiRect.h"
#include "tests/support/EngineTest.h"

class UiTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    canvas = SceneObject::Create("Canvas").Add<Canvas>();
  }

  /// `offset` is from the middle of `parent`.
  static SceneObject& Element(SceneObject& parent, std::string name, Vec2 offset = {0, 0},
                              Vec2 size = {100, 100}) {
    SceneObject& object = parent.AddChild(std::move(name), {offset, 0});
    UiRect& rect = object.Add<UiRect>();
    rect.size = size;
    rect.Layout();
    return object;
  }

  void Finger(Input::FingerPhase phase, Vec2 position, int id = 0) {
    Input::PostFinger(id, phase, position);
    Frames();
  }

  void Tap(Vec2 position) {
    Finger(Input::FingerPhase::Down, position);
    Finger(Input::FingerPhase::Up, position);
    Frames();
  }

  static constexpr Vec2 kMiddle{640, 360};
  Ref<Canvas> canvas;
};

// Names the hit zone that a collider below an animal stands for.
#pragma once

#include "platform/scene/Component.h"

namespace Korvel {

enum class AnimalColliderType {
  BODY_LEFT,
  BODY_RIGHT,
  BODY_FRONT,
  HEAD_LEFT,
  HEAD_RIGHT,
  LEGS,
  HEADSHOT,
  LUNGSSHOT,
  TAIL,
};

class EnemyCollider : public Component {
 public:
  AnimalColliderType colliderType = AnimalColliderType::BODY_LEFT;

  bool IsHead() const {
    using enum AnimalColliderType;
    return colliderType == HEAD_LEFT || colliderType == HEAD_RIGHT || colliderType == HEADSHOT;
  }
  bool IsLungs() const { return colliderType == AnimalColliderType::LUNGSSHOT; }
  /// The zones that can still be hit in the x-ray view.
  bool IsOrgan() const { return IsHead() || IsLungs(); }
};

}  // namespace Korvel

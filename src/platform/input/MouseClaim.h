// A component whose mere presence, while it is live, has a say in whether the mouse is captured. Each kind
// keeps a roster of its own, so that the question is one count.
#pragma once

#include "platform/scene/Component.h"

template <class Kind>
class MouseClaim : public Component {
 public:
  static bool IsAnyLive() { return Roster<Kind>::Count() > 0; }

 protected:
  void OnEnable() override { seat_.Take(static_cast<Kind&>(*this)); }
  void OnDisable() override { seat_.Leave(); }

 private:
  typename Roster<Kind>::Seat seat_;
};

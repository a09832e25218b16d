// A start-screen object that is put away at start-up; it has no state.
#pragma once

#include "platform/Component.h"

namespace cr {

class HiddenStartPart : public Component {
 public:
  explicit HiddenStartPart(const Uses& app) : Component(app, "BtnStartHide") {}
  void start() { hide(); }
  void show() { gameObject().setActive(true); }
  void hide() { gameObject().setActive(false); }
};

}  // namespace cr

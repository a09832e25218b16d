// A start-screen object that is put away at start-up; it has no state.
#pragma once

#include "shell/ShellParts.h"

namespace cr {

class HiddenStartPart : public ShellComponent {
 public:
  explicit HiddenStartPart(ShellParts& app) : ShellComponent(app, "BtnStartHide") {}
  void start() { hide(); }
  void show() { gameObject().setActive(true); }
  void hide() { gameObject().setActive(false); }
};

}  // namespace cr

// Quick calm: seated, and the downward tour from the crown to the root.
#pragma once

#include "shell/ButtonComponent.h"

namespace cr {

class BtnQuickCalm : public ButtonComponent {
 public:
  explicit BtnQuickCalm(App& app) : ButtonComponent(app, "BtnQuickCalm") {}
  void start();

  void pushButton();
  void show() { activateSelf(); }
  void hide() { deactivateSelf(); }
};

}  // namespace cr

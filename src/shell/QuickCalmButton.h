// Quick calm: seated, and the downward tour from the crown to the root.
#pragma once

#include "shell/ButtonComponent.h"

namespace cr {

class QuickCalmButton : public ButtonComponent {
 public:
  explicit QuickCalmButton(App& app) : ButtonComponent(app, "BtnQuickCalm") {}
  void start();

  void pushButton();
  void show() { activateSelf(); }
  void hide() { deactivateSelf(); }
};

}  // namespace cr

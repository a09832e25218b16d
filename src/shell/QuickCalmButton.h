// Quick calm: seated, and the downward tour from the crown to the root.
#pragma once

#include "components/ButtonComponent.h"
#include "shell/ShellParts.h"

namespace cr {

class QuickCalmButton : public ButtonComponent<ShellParts> {
 public:
  explicit QuickCalmButton(ShellParts& app) : ButtonComponent(app, "BtnQuickCalm") {}
  void start();

  void pushButton();
  void show() { activateSelf(); }
  void hide() { deactivateSelf(); }
};

}  // namespace cr

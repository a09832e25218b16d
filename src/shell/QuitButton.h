// The desktop quit button.
#pragma once

#include "components/ButtonComponent.h"
#include "shell/ShellParts.h"

namespace cr {

class QuitButton : public ButtonComponent<ShellParts> {
 public:
  explicit QuitButton(ShellParts& app) : ButtonComponent(app, "BtnMacQuit") {}
  void start();
  void pushButton();
};

}  // namespace cr

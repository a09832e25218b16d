// The exit-or-resume panel's exit button: closes the panel and quits the program.
#pragma once

#include "components/ButtonComponent.h"
#include "shell/ShellParts.h"

namespace cr {

class ExitButton : public ButtonComponent<ShellParts> {
 public:
  explicit ExitButton(ShellParts& app) : ButtonComponent(app, "BtnExit") {}
  void start();
  void pushButton();
};

}  // namespace cr

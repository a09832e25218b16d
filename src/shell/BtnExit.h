// The exit-or-resume panel's exit button: closes the panel and quits the program.
#pragma once

#include "components/ButtonComponent.h"
#include "shell/ShellParts.h"

namespace cr {

class BtnExit : public ButtonComponent<ShellParts> {
 public:
  explicit BtnExit(ShellParts& app) : ButtonComponent(app, "BtnExit") {}
  void start();
  void pushButton();
};

}  // namespace cr

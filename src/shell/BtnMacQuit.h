// The desktop quit button.
#pragma once

#include "components/ButtonComponent.h"
#include "shell/ShellParts.h"

namespace cr {

class BtnMacQuit : public ButtonComponent<ShellParts> {
 public:
  explicit BtnMacQuit(ShellParts& app) : ButtonComponent(app, "BtnMacQuit") {}
  void start();
  void pushButton();
};

}  // namespace cr

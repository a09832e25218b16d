// The desktop quit button.
#pragma once

#include "shell/ButtonComponent.h"

namespace cr {

class BtnMacQuit : public ButtonComponent {
 public:
  explicit BtnMacQuit(App& app) : ButtonComponent(app, "BtnMacQuit") {}
  void start();
  void pushButton();
};

}  // namespace cr

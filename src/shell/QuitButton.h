// The desktop quit button.
#pragma once

#include "shell/ButtonComponent.h"

namespace cr {

class QuitButton : public ButtonComponent {
 public:
  explicit QuitButton(App& app) : ButtonComponent(app, "BtnMacQuit") {}
  void start();
  void pushButton();
};

}  // namespace cr

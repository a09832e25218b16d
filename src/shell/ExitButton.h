// The exit-or-resume panel's exit button: closes the panel and quits the program.
#pragma once

#include "shell/ButtonComponent.h"

namespace cr {

class ExitButton : public ButtonComponent {
 public:
  explicit ExitButton(App& app) : ButtonComponent(app, "BtnExit") {}
  void start();
  void pushButton();
};

}  // namespace cr

// The timer options panel's start button: starts the sleep timer (video mode when the timer
// options were given up).
#pragma once

#include "shell/ButtonComponent.h"

namespace cr {

class BtnStartRoutine : public ButtonComponent {
 public:
  explicit BtnStartRoutine(App& app) : ButtonComponent(app, "BtnStartRoutine") {}
  void start();
  void pushButton();

  Text myText;  // the label
};

}  // namespace cr

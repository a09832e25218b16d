// The timer options panel's start button: starts the sleep timer (video mode when the timer
// options were given up).
#pragma once

#include "shell/ButtonComponent.h"

namespace cr {

class TimerStartButton : public ButtonComponent {
 public:
  explicit TimerStartButton(App& app) : ButtonComponent(app, "BtnStartRoutine") {}
  void start();
  void pushButton();

  Text text_;  // the label
};

}  // namespace cr

// The timer options panel's start button: starts the sleep timer (video mode when the timer
// options were given up).
#pragma once

#include "components/ButtonComponent.h"
#include "routines/RoutineParts.h"

namespace cr {

class TimerStartButton : public ButtonComponent<RoutineParts> {
 public:
  explicit TimerStartButton(RoutineParts& app) : ButtonComponent(app, "BtnStartRoutine") {}
  void start();
  void pushButton();

  Text text_;  // the label
};

}  // namespace cr

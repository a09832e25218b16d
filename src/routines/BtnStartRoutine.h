// The timer options panel's start button: starts the sleep timer (video mode when the timer
// options were given up).
#pragma once

#include "components/ButtonComponent.h"
#include "routines/RoutineParts.h"

namespace cr {

class BtnStartRoutine : public ButtonComponent<RoutineParts> {
 public:
  explicit BtnStartRoutine(RoutineParts& app) : ButtonComponent(app, "BtnStartRoutine") {}
  void start();
  void pushButton();

  Text myText;  // the label
};

}  // namespace cr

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

  void setLabel(std::string_view label) const { text_.setText(label); }
  Text label() const { return text_; }

 private:
  Text text_;
};

}  // namespace cr

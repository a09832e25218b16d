// The timer options panel's cancel button ("Don't Use Timer").
#pragma once

#include "shell/ButtonComponent.h"

namespace cr {

class TimerCancelButton : public ButtonComponent {
 public:
  explicit TimerCancelButton(App& app) : ButtonComponent(app, "BtnRtnCancel") {}
  void start();
  void pushButton();

  Text text_;  // the label
};

}  // namespace cr

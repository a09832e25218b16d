// The timer options panel's cancel button ("Don't Use Timer").
#pragma once

#include "components/ButtonComponent.h"
#include "routines/RoutineParts.h"

namespace cr {

class TimerCancelButton : public ButtonComponent<RoutineParts> {
 public:
  explicit TimerCancelButton(RoutineParts& app) : ButtonComponent(app, "BtnRtnCancel") {}
  void start();
  void pushButton();

  Text text_;  // the label
};

}  // namespace cr

// The timer options panel's cancel button ("Don't Use Timer").
#pragma once

#include "components/ButtonComponent.h"
#include "routines/RoutineParts.h"

namespace cr {

class BtnRtnCancel : public ButtonComponent<RoutineParts> {
 public:
  explicit BtnRtnCancel(RoutineParts& app) : ButtonComponent(app, "BtnRtnCancel") {}
  void start();
  void pushButton();

  Text myText;  // the label
};

}  // namespace cr

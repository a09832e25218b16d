// The timer options panel's cancel button ("Don't Use Timer").
#pragma once

#include "shell/ButtonComponent.h"

namespace cr {

class BtnRtnCancel : public ButtonComponent {
 public:
  explicit BtnRtnCancel(App& app) : ButtonComponent(app, "BtnRtnCancel") {}
  void start();
  void pushButton();

  Text myText;  // the label
};

}  // namespace cr

// The desktop quit button.
#pragma once

#include "components/ButtonComponent.h"
#include "platform/Component.h"

namespace cr {

class QuitButton : public ButtonComponent {
 public:
  explicit QuitButton(const Uses& app) : ButtonComponent(app, "BtnMacQuit") {}
  void start();
  void pushButton();
};

}  // namespace cr

// The exit-or-resume panel's resume button: closes the panel.
#pragma once

#include "components/ButtonComponent.h"
#include "shell/ShellParts.h"

namespace cr {

class BtnResume : public ButtonComponent<ShellParts> {
 public:
  explicit BtnResume(ShellParts& app) : ButtonComponent(app, "BtnResume") {}
  void start();
  void pushButton();
};

}  // namespace cr

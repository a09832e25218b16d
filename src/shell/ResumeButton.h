// The exit-or-resume panel's resume button: closes the panel.
#pragma once

#include "components/ButtonComponent.h"
#include "shell/ShellParts.h"

namespace cr {

class ResumeButton : public ButtonComponent<ShellParts> {
 public:
  explicit ResumeButton(ShellParts& app) : ButtonComponent(app, "BtnResume") {}
  void start();
  void pushButton();
};

}  // namespace cr

// The exit-or-resume panel's resume button: closes the panel.
#pragma once

#include "shell/ButtonComponent.h"

namespace cr {

class ResumeButton : public ButtonComponent {
 public:
  explicit ResumeButton(App& app) : ButtonComponent(app, "BtnResume") {}
  void start();
  void pushButton();
};

}  // namespace cr

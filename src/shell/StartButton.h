// The start screen's start button: leaves the start screen for the practice.
#pragma once

#include "shell/ButtonComponent.h"

namespace cr {

class StartButton : public ButtonComponent {
 public:
  explicit StartButton(App& app) : ButtonComponent(app, "BtnStart") {}
  void start();

  void pushButton();  // also the guided start's second half
  void show();        // shows the button and clears `started`
  void hide() { deactivateSelf(); }

  bool started = false;          // the start button has been pressed
  bool rememberedTaken = false;  // the remembered figures and activity have been taken up (once a run)
};

}  // namespace cr

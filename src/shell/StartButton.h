// The start screen's start button: leaves the start screen for the practice.
#pragma once

#include "components/ButtonComponent.h"
#include "shell/ShellParts.h"

namespace cr {

class StartButton : public ButtonComponent<ShellParts> {
 public:
  explicit StartButton(ShellParts& app) : ButtonComponent(app, "BtnStart") {}
  void start();

  void pushButton();  // also the guided start's second half
  void show();        // shows the button and clears `started`
  void hide() { deactivateSelf(); }

  bool pressedOnce() const { return started; }  // the start button has been pressed
  // The remembered figures and activity have been taken up (once a run).
  bool rememberedTakenUp() const { return rememberedTaken; }
  void markRememberedTakenUp() { rememberedTaken = true; }

 private:
  bool started = false;
  bool rememberedTaken = false;
};

}  // namespace cr

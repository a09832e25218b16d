// The restart button: back to the introduction, from wherever the practice stands.
#pragma once

#include "components/ButtonComponent.h"
#include "shell/ShellParts.h"

namespace cr {

class RestartButton : public ButtonComponent<ShellParts> {
 public:
  explicit RestartButton(ShellParts& app) : ButtonComponent(app, "BtnRestart") {}
  void start();

  // Resumes a pause, ends the introduction or tour and sets the cycle so that its next unpaused
  // frame starts the introduction again.
  void pushButton();
  void show() { activateSelf(); }
  void hide() { deactivateSelf(); }

  // Set by a restart until consumed by the first posture or the introduction's start.
  bool restarted() const { return restartPressed; }
  void consumeRestart() { restartPressed = false; }

 private:
  bool restartPressed = false;
};

}  // namespace cr

// The restart button: back to the introduction, from wherever the practice stands.
#pragma once

#include "shell/ButtonComponent.h"

namespace cr {

class RestartButton : public ButtonComponent {
 public:
  explicit RestartButton(App& app) : ButtonComponent(app, "BtnRestart") {}
  void start();

  // Resumes a pause, ends the introduction or tour and sets the cycle so that its next unpaused
  // frame starts the introduction again.
  void pushButton();
  void show() { activateSelf(); }
  void hide() { deactivateSelf(); }

  // Set by a restart until consumed by the first posture or the introduction's start.
  bool restartPressed = false;
};

}  // namespace cr

// The start screen's guided-start button: the same start as the start button, remembering that
// the guided start was chosen.
#pragma once

#include "shell/ButtonComponent.h"

namespace cr {

class GuidedStartButton : public ButtonComponent {
 public:
  explicit GuidedStartButton(App& app) : ButtonComponent(app, "BtnStartGuided") {}
  void start();

  void pushButton();
  void show();  // shows the button and clears `guided`
  void hide() { deactivateSelf(); }

  bool guided = false;  // the guided start was chosen
};

}  // namespace cr

// The start screen's guided-start button: the same start as the start button, remembering that
// the guided start was chosen.
#pragma once

#include "components/ButtonComponent.h"
#include "shell/ShellParts.h"

namespace cr {

class GuidedStartButton : public ButtonComponent<ShellParts> {
 public:
  explicit GuidedStartButton(ShellParts& app) : ButtonComponent(app, "BtnStartGuided") {}
  void start();

  void pushButton();
  void show();  // shows the button and clears `guided`
  void hide() { deactivateSelf(); }

  bool chosen() const { return guided; }  // the guided start was chosen

 private:
  bool guided = false;
};

}  // namespace cr

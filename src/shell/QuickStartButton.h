// Quick start: a woman and a man side by side, random postures and the upward tour, straight from
// the introduction.
#pragma once

#include "components/ButtonComponent.h"
#include "shell/ShellParts.h"

namespace cr {

class QuickStartButton : public ButtonComponent<ShellParts> {
 public:
  explicit QuickStartButton(ShellParts& app) : ButtonComponent(app, "BtnQuickstart") {}
  void start();

  void pushButton();
  // Ends a quick start when the introduction comes back: figure A alone as a man, seated.
  void stopQuickstart();
  void show() { activateSelf(); }
  void hide() { deactivateSelf(); }

  bool running() const { return panelOpen; }  // a quick start is running

 private:
  bool panelOpen = false;
  void chooseFigures(int entry);  // an entry of the figure-choice dropdown
};

}  // namespace cr

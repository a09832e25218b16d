// Quick start: a woman and a man side by side, random postures and the upward tour, straight from
// the introduction.
#pragma once

#include "shell/ButtonComponent.h"

namespace cr {

class QuickStartButton : public ButtonComponent {
 public:
  explicit QuickStartButton(App& app) : ButtonComponent(app, "BtnQuickstart") {}
  void start();

  void pushButton();
  // Ends a quick start when the introduction comes back: figure A alone as a man, seated.
  void stopQuickstart();
  void show() { activateSelf(); }
  void hide() { deactivateSelf(); }

  bool panelOpen = false;  // a quick start is running

 private:
  void chooseFigures(int entry);  // an entry of the figure-choice dropdown
};

}  // namespace cr

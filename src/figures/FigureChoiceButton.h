// The figure button: steps the figure choice through all four entries (0, 1, 2, 3, 0, ...).
#pragma once

#include "figures/FigureButton.h"

namespace cr {

class FigureChoiceButton : public FigureButton {
 public:
  explicit FigureChoiceButton(App& app) : FigureButton(app, "BtnPerson") {}
  void start();
  void update() {}
  void pushButton();

  bool personOn = true;       // a figure is shown; only entry 3 clears it, only entry 0 sets it
  bool valueChanged = false;  // the button has been pressed
};

}  // namespace cr

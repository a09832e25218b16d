// The gender button: steps the figure choice through its first three entries (0, 1, 2, 0, ...) and
// closes the activity panel. Nothing shows it after start-up.
#pragma once

#include "figures/FigureButton.h"

namespace cr {

class GenderButton : public FigureButton {
 public:
  explicit GenderButton(App& app) : FigureButton(app, "BtnGender") {}
  void start();
  void update() {}
  void pushButton();

  bool genderChanged = false;  // the button has been pressed
};

}  // namespace cr

// The gender button: steps the figure choice through its first three entries (0, 1, 2, 0, ...) and
// closes the activity panel. Nothing shows it after start-up.
#pragma once

#include "figures/FigureButton.h"
#include "figures/FigureParts.h"

namespace cr {

class GenderButton : public FigureButton {
 public:
  explicit GenderButton(FigureParts& app) : FigureButton(app, "BtnGender") {}
  void start();
  void update() {}
  void pushButton();

  bool pressed() const { return genderChanged; }  // the button has been pressed

 private:
  bool genderChanged = false;
};

}  // namespace cr

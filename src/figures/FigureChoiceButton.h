// The figure button: steps the figure choice through all four entries (0, 1, 2, 3, 0, ...).
#pragma once

#include "figures/FigureButton.h"
#include "figures/FigureParts.h"

namespace cr {

class FigureChoiceButton : public FigureButton {
 public:
  explicit FigureChoiceButton(FigureParts& app) : FigureButton(app, "BtnPerson") {}
  void start();
  void update() {}
  void pushButton();

  // A figure is shown; the figure choice clears it for entry 3 and sets it for entry 0.
  bool figureShown() const { return personOn; }
  void setFigureShown(bool shown) { personOn = shown; }
  bool pressed() const { return valueChanged; }

 private:
  bool personOn = true;
  bool valueChanged = false;  // the button has been pressed
};

}  // namespace cr

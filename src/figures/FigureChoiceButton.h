// The figure button: steps the figure choice through all four entries (0, 1, 2, 3, 0, ...).
#pragma once

#include "figures/FigureButton.h"
#include "platform/Component.h"

namespace cr {

class FigureChoice;

class FigureChoiceButton : public FigureButton {
 public:
  // The collaborators it works with, bound by the App from its own.
  struct Uses : FigureButton::Uses {
    template <class From>
    explicit Uses(From& s) : FigureButton::Uses(s), figureChoice(s.figureChoice) {}
    FigureChoice& figureChoice;
  };

 protected:
  Uses app;

 public:
  explicit FigureChoiceButton(const Uses& app) : FigureButton(app, "BtnPerson"), app(app) {}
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

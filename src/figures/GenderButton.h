// The gender button: steps the figure choice through its first three entries (0, 1, 2, 0, ...) and
// closes the activity panel. Nothing shows it after start-up.
#pragma once

#include "figures/FigureButton.h"
#include "platform/Component.h"

namespace cr {

class ActivityPanelButton;
class FigureChoice;

class GenderButton : public FigureButton {
 public:
  // The collaborators it works with, bound by the App from its own.
  struct Uses : FigureButton::Uses {
    template <class From>
    explicit Uses(From& s)
        : FigureButton::Uses(s),
          activityButton(s.activityButton),
          figureChoice(s.figureChoice) {}
    ActivityPanelButton& activityButton;
    FigureChoice& figureChoice;
  };

 protected:
  Uses app;

 public:
  explicit GenderButton(const Uses& app) : FigureButton(app, "BtnGender"), app(app) {}
  void start();
  void update() {}
  void pushButton();

  bool pressed() const { return genderChanged; }  // the button has been pressed

 private:
  bool genderChanged = false;
};

}  // namespace cr

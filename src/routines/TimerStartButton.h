// The timer options panel's start button: starts the sleep timer (video mode when the timer
// options were given up).
#pragma once

#include "components/ButtonComponent.h"
#include "platform/Component.h"

namespace cr {

class RoutineRunner;

class TimerStartButton : public ButtonComponent {
 public:
  // The collaborators it works with, bound by the App from its own.
  struct Uses : ComponentSite {
    template <class From>
    explicit Uses(From& s) : ComponentSite(s), routines(s.routines) {}
    RoutineRunner& routines;
  };

 protected:
  Uses app;

 public:
  explicit TimerStartButton(const Uses& app) : ButtonComponent(app, "BtnStartRoutine"), app(app) {}
  void start();
  void pushButton();

  void setLabel(std::string_view label) const { text_.setText(label); }
  Text label() const { return text_; }

 private:
  Text text_;
};

}  // namespace cr

// The timer options panel's cancel button ("Don't Use Timer").
#pragma once

#include "components/ButtonComponent.h"
#include "platform/Component.h"

namespace cr {

class RoutineRunner;

class TimerCancelButton : public ButtonComponent {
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
  explicit TimerCancelButton(const Uses& app) : ButtonComponent(app, "BtnRtnCancel"), app(app) {}
  void start();
  void pushButton();

  void setLabel(std::string_view label) const { text_.setText(label); }
  Text label() const { return text_; }

 private:
  Text text_;
};

}  // namespace cr

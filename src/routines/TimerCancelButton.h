// The timer options panel's cancel button ("Don't Use Timer").
#pragma once

#include "components/ButtonComponent.h"
#include "routines/RoutineParts.h"

namespace cr {

class TimerCancelButton : public ButtonComponent<RoutineParts> {
 public:
  explicit TimerCancelButton(RoutineParts& app) : ButtonComponent(app, "BtnRtnCancel") {}
  void start();
  void pushButton();

  void setLabel(std::string_view label) const { text_.setText(label); }
  Text label() const { return text_; }

 private:
  Text text_;
};

}  // namespace cr

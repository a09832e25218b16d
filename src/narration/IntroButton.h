// A button of the introduction (IntroCloseButton, DescriptionCloseButton, InstructionsButton, PanelNextButton): a click
// runs its one operation, and show and hide make its own scene object active or inactive.
#pragma once

#include <string_view>

#include "platform/Component.h"

namespace cr {

class IntroButton : public Component {
 public:
  IntroButton(const Uses& app, std::string_view className, bool hiddenAtStart)
      : Component(app, className), hiddenAtStart_(hiddenAtStart) {}
  void start();
  virtual void pushButton() = 0;
  void show() { gameObject().setActive(true); }
  void hide() { gameObject().setActive(false); }

  Button button() const { return button_; }

 protected:
  Button button_;

 private:
  bool hiddenAtStart_;
};

}  // namespace cr

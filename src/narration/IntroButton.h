// A button of the introduction (IntroCloseButton, DescriptionCloseButton, InstructionsButton, PanelNextButton): a click
// runs its one operation, and show and hide make its own scene object active or inactive.
#pragma once

#include <string_view>

#include "narration/NarrationParts.h"

namespace cr {

class IntroButton : public NarrationComponent {
 public:
  IntroButton(NarrationParts& app, std::string_view className, bool hiddenAtStart)
      : NarrationComponent(app, className), hiddenAtStart_(hiddenAtStart) {}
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

// Ends the introduction at the current centre.
#pragma once

#include "narration/IntroButton.h"

namespace cr {

class IntroCloseButton : public IntroButton {
 public:
  explicit IntroCloseButton(App& app) : IntroButton(app, "BtnIntroClose", false) {}
  void pushButton() override;
};

}  // namespace cr

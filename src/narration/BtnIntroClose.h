// Ends the introduction at the current centre.
#pragma once

#include "narration/IntroButton.h"
#include "shell/ShellParts.h"

namespace cr {

class BtnIntroClose : public IntroButton {
 public:
  explicit BtnIntroClose(ShellParts& app) : IntroButton(app, "BtnIntroClose", false) {}
  void pushButton() override;
};

}  // namespace cr

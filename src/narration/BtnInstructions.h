// Plays the spoken instructions.
#pragma once

#include "narration/IntroButton.h"
#include "shell/ShellParts.h"

namespace cr {

class BtnInstructions : public IntroButton {
 public:
  explicit BtnInstructions(ShellParts& app) : IntroButton(app, "BtnInstructions", false) {}
  void pushButton() override;
};

}  // namespace cr

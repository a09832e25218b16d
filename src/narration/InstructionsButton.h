// Plays the spoken instructions.
#pragma once

#include "narration/IntroButton.h"

namespace cr {

class InstructionsButton : public IntroButton {
 public:
  explicit InstructionsButton(App& app) : IntroButton(app, "BtnInstructions", false) {}
  void pushButton() override;
};

}  // namespace cr

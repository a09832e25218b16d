// Plays the spoken instructions.
#pragma once

#include "narration/IntroButton.h"
#include "narration/NarrationParts.h"

namespace cr {

class InstructionsButton : public IntroButton {
 public:
  explicit InstructionsButton(NarrationParts& app) : IntroButton(app, "BtnInstructions", false) {}
  void pushButton() override;
};

}  // namespace cr

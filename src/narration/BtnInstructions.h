// Plays the spoken instructions.
#pragma once

#include "narration/IntroButton.h"
#include "narration/NarrationParts.h"

namespace cr {

class BtnInstructions : public IntroButton {
 public:
  explicit BtnInstructions(NarrationParts& app) : IntroButton(app, "BtnInstructions", false) {}
  void pushButton() override;
};

}  // namespace cr

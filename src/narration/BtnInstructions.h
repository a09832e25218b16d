// Plays the spoken instructions.
#pragma once

#include "narration/IntroButton.h"

namespace cr {

class BtnInstructions : public IntroButton {
 public:
  explicit BtnInstructions(App& app) : IntroButton(app, "BtnInstructions", false) {}
  void pushButton() override;
};

}  // namespace cr

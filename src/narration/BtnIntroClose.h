// Ends the introduction at the current centre.
#pragma once

#include "narration/IntroButton.h"
#include "narration/NarrationParts.h"

namespace cr {

class BtnIntroClose : public IntroButton {
 public:
  explicit BtnIntroClose(NarrationParts& app) : IntroButton(app, "BtnIntroClose", false) {}
  void pushButton() override;
};

}  // namespace cr

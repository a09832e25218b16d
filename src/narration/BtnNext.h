// Leads the panel walk after the introduction, one half of the information panel a press; hidden outside it.
#pragma once

#include "narration/IntroButton.h"
#include "narration/NarrationParts.h"

namespace cr {

class BtnNext : public IntroButton {
 public:
  explicit BtnNext(NarrationParts& app) : IntroButton(app, "BtnNext", true) {}
  void pushButton() override;
};

}  // namespace cr

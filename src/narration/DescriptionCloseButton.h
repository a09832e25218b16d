// Closes the description panel of the introduction; hidden until it opens.
#pragma once

#include "narration/IntroButton.h"
#include "narration/NarrationParts.h"

namespace cr {

class DescriptionCloseButton : public IntroButton {
 public:
  explicit DescriptionCloseButton(NarrationParts& app) : IntroButton(app, "BtnIntroDescrClose", true) {}
  void pushButton() override;
};

}  // namespace cr

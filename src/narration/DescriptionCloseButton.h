// Closes the description panel of the introduction; hidden until it opens.
#pragma once

#include "narration/IntroButton.h"

namespace cr {

class DescriptionCloseButton : public IntroButton {
 public:
  explicit DescriptionCloseButton(App& app) : IntroButton(app, "BtnIntroDescrClose", true) {}
  void pushButton() override;
};

}  // namespace cr

// Closes the description panel of the introduction; hidden until it opens.
#pragma once

#include "narration/IntroButton.h"
#include "shell/ShellParts.h"

namespace cr {

class BtnIntroDescrClose : public IntroButton {
 public:
  explicit BtnIntroDescrClose(ShellParts& app) : IntroButton(app, "BtnIntroDescrClose", true) {}
  void pushButton() override;
};

}  // namespace cr

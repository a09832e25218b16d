// Leads the panel walk after the introduction, one half of the information panel a press; hidden outside it.
#pragma once

#include "narration/IntroButton.h"

namespace cr {

class PanelNextButton : public IntroButton {
 public:
  explicit PanelNextButton(App& app) : IntroButton(app, "BtnNext", true) {}
  void pushButton() override;
};

}  // namespace cr

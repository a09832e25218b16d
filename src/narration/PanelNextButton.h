// Leads the panel walk after the introduction, one half of the information panel a press; hidden outside it.
#pragma once

#include "narration/IntroButton.h"
#include "platform/Component.h"

namespace cr {

class Narrator;

class PanelNextButton : public IntroButton {
 public:
  // The collaborators it works with, bound by the App from its own.
  struct Uses : IntroButton::Uses {
    template <class From>
    explicit Uses(From& s) : IntroButton::Uses(s), narrator(s.narrator) {}
    Narrator& narrator;
  };

 protected:
  Uses app;

 public:
  explicit PanelNextButton(const Uses& app) : IntroButton(app, "BtnNext", true), app(app) {}
  void pushButton() override;
};

}  // namespace cr

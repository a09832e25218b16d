// Closes the description panel of the introduction; hidden until it opens.
#pragma once

#include "narration/IntroButton.h"
#include "platform/Component.h"

namespace cr {

class IntroDescription;

class DescriptionCloseButton : public IntroButton {
 public:
  // The collaborators it works with, bound by the App from its own.
  struct Uses : IntroButton::Uses {
    template <class From>
    explicit Uses(From& s) : IntroButton::Uses(s), introDescription(s.introDescription) {}
    IntroDescription& introDescription;
  };

 protected:
  Uses app;

 public:
  explicit DescriptionCloseButton(const Uses& app) : IntroButton(app, "BtnIntroDescrClose", true), app(app) {}
  void pushButton() override;
};

}  // namespace cr

// Plays the spoken instructions.
#pragma once

#include "narration/IntroButton.h"
#include "platform/Component.h"

namespace cr {

class Narrator;

class InstructionsButton : public IntroButton {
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
  explicit InstructionsButton(const Uses& app) : IntroButton(app, "BtnInstructions", false), app(app) {}
  void pushButton() override;
};

}  // namespace cr

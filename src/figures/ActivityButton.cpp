#include "figures/ActivityButton.h"

#include "figures/PostureChoice.h"

namespace cr {

void ActivityButton::start() {
  bindAndHide([this] { pushButton(); });
}

void ActivityButton::pushButton() {
  PostureChoice& posture = app.postureChoice;
  // Setting a new entry applies a posture through the dropdown before random mode is set here.
  if (entry_ >= 0) posture.dropdown().setValue(entry_);
  if (random_ == Random::SetFalse) posture.setRandomPostures(false);
  if (random_ == Random::SetTrue) posture.setRandomPostures(true);
  posture.valueChanged(entry_);
}

}  // namespace cr

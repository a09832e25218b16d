#include "figures/ActivityButton.h"

#include "app/App.h"
#include "figures/PostureChoice.h"

namespace cr {

void ActivityButton::start() {
  bindAndHide([this] { pushButton(); });
}

void ActivityButton::pushButton() {
  PostureChoice& posture = app.postureChoice;
  // Setting a new entry applies a posture through the dropdown before random mode is set here.
  if (entry_ >= 0) posture.dropdown_.setValue(entry_);
  if (random_ == Random::SetFalse) posture.randomPosture = false;
  if (random_ == Random::SetTrue) posture.randomPosture = true;
  posture.valueChanged(entry_);
}

}  // namespace cr

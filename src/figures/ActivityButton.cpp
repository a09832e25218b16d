#include "figures/ActivityButton.h"

#include "figures/DdownPosture.h"
#include "figures/FigureParts.h"

namespace cr {

void ActivityButton::start() {
  bindAndHide([this] { pushButton(); });
}

void ActivityButton::pushButton() {
  DdownPosture& posture = app.ddownPosture;
  // Setting a new entry applies a posture through the dropdown before random mode is set here.
  if (entry_ >= 0) posture.myDropdown.setValue(entry_);
  if (random_ == Random::SetFalse) posture.randomPosture = false;
  if (random_ == Random::SetTrue) posture.randomPosture = true;
  posture.valueChanged(entry_);
}

}  // namespace cr

/*
 * Keeps a private code that each toggle event flips between 0 and 2, whatever the toggle's on
 * state.
 */
#include "figures/StepCodeToggle.h"


namespace cr {

void StepCodeToggle::start() {
  avatar_ = app.platform.scene.find("default_0");
  theScript = &app.mainFigure;
  qCode = 0;
  reorg = false;
  sreCode = 1;
  toggle_ = gameObject().toggle();
  toggle_.onValueChanged([this](bool on) { changeQCode(on); });
}

void StepCodeToggle::changeQCode(bool) {
  qCode = qCode == 0 ? 2 : 0;
  reorg = false;
}

}  // namespace cr

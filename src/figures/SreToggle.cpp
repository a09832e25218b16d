/*
 * Finds figure A at start, then flips a code between 0 and 2 on each toggle event, ignoring the on
 * state.
 */
#include "figures/SreToggle.h"

#include "figures/FigureParts.h"

namespace cr {

void SreToggle::start() {
  myAvatar = app.platform.scene.find("default_0");
  theScript = &app.default0Change;
  qCode = 0;
  reorg = false;
  sreCode = 1;
  myToggle = gameObject().toggle();
  myToggle.onValueChanged([this](bool on) { changeQCode(on); });
}

void SreToggle::changeQCode(bool) {
  qCode = qCode == 0 ? 2 : 0;
  reorg = false;
}

}  // namespace cr

#include "shell/OptionsMenuToggle.h"

#include "chakra/CentreCycle.h"
#include "shell/MenuKey.h"

namespace cr {

void OptionsMenuToggle::update() {
  // The exit-or-resume panel answers the same key in the same frame.
  if (!menuKeyWentDown(app.platform)) return;
  if (menuOn) {
    hide();
    menuOn = false;
  } else {
    show();
    menuOn = true;
  }
}

void OptionsMenuToggle::show() { app.cycle.showOptionButtons(); }

void OptionsMenuToggle::hide() { app.cycle.hideOptionButtons(); }

}  // namespace cr

#include "shell/contextMenuCode.h"

#include "chakra/Chakra.h"
#include "shell/MenuKey.h"
#include "shell/ShellParts.h"

namespace cr {

void contextMenuCode::update() {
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

void contextMenuCode::show() { app.chakra.showOptionButtons(); }

void contextMenuCode::hide() { app.chakra.hideOptionButtons(); }

}  // namespace cr

/*
 * Hiding the panel also puts the time scale back to 1 before quitting.
 */
#include "shell/ExitButton.h"

#include "shell/ExitPanel.h"

namespace cr {

void ExitButton::start() {
  bindButton([this] { pushButton(); });
}

void ExitButton::pushButton() {
  app.exitPanel.hide();
  app.platform.services.quit();
}

}  // namespace cr

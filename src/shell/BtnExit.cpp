/*
 * Binds the click at start; a click hides the panel before asking to quit.
 */
#include "shell/BtnExit.h"

#include "app/App.h"
#include "shell/exitResumeCode.h"

namespace cr {

void BtnExit::start() {
  bindButton([this] { pushButton(); });
}

void BtnExit::pushButton() {
  app.exitResumeCode.hide();
  app.platform.services.quit();
}

}  // namespace cr

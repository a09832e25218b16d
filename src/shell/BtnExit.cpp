/*
 * Binds its click in start(); a press hides the panel before requesting the quit.
 */
#include "shell/BtnExit.h"

#include "shell/ShellParts.h"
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

/*
 * Once start() has bound it, a click requests the quit directly.
 */
#include "shell/BtnMacQuit.h"

#include "shell/ShellParts.h"

namespace cr {

void BtnMacQuit::start() {
  bindButton([this] { pushButton(); });
}

void BtnMacQuit::pushButton() { app.platform.services.quit(); }

}  // namespace cr

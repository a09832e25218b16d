/*
 * Binds its click at start to an immediate quit, without asking first.
 */
#include "shell/BtnMacQuit.h"

#include "app/App.h"

namespace cr {

void BtnMacQuit::start() {
  bindButton([this] { pushButton(); });
}

void BtnMacQuit::pushButton() { app.platform.services.quit(); }

}  // namespace cr

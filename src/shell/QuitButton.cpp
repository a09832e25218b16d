/*
 * Binds a press to the platform services' quit call.
 */
#include "shell/QuitButton.h"


namespace cr {

void QuitButton::start() {
  bindButton([this] { pushButton(); });
}

void QuitButton::pushButton() { app.platform.services.quit(); }

}  // namespace cr

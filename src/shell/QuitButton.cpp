#include "shell/QuitButton.h"

#include "shell/ShellParts.h"

namespace cr {

void QuitButton::start() {
  bindButton([this] { pushButton(); });
}

void QuitButton::pushButton() { app.platform.services.quit(); }

}  // namespace cr

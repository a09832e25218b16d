/*
 * Passes a press on to the exit panel, hiding it.
 */
#include "shell/ResumeButton.h"

#include "shell/ExitPanel.h"

namespace cr {

void ResumeButton::start() {
  bindButton([this] { pushButton(); });
}

void ResumeButton::pushButton() { app.exitPanel.hide(); }

}  // namespace cr

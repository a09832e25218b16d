/*
 * The flag is raised before the plain start runs, so chosen() already answers true during that
 * press.
 */
#include "shell/GuidedStartButton.h"

#include "shell/StartButton.h"

namespace cr {

void GuidedStartButton::start() {
  bindButton([this] { pushButton(); });
}

void GuidedStartButton::pushButton() {
  guided = true;
  app.startButton.pushButton();
}

void GuidedStartButton::show() {
  activateSelf();
  guided = false;
}

}  // namespace cr

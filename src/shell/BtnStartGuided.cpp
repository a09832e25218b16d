/*
 * Raises the guided flag, then forwards to the plain start button's press; showing the button
 * again clears it.
 */
#include "shell/BtnStartGuided.h"

#include "shell/BtnStart.h"
#include "shell/ShellParts.h"

namespace cr {

void BtnStartGuided::start() {
  bindButton([this] { pushButton(); });
}

void BtnStartGuided::pushButton() {
  guided = true;
  app.btnStart.pushButton();
}

void BtnStartGuided::show() {
  activateSelf();
  guided = false;
}

}  // namespace cr

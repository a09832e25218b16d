#include "shell/StartButton.h"

#include "figures/MainFigureDriver.h"
#include "narration/StartText.h"
#include "narration/StartWhiteBackground.h"
#include "shell/RestartButton.h"
#include "shell/GuidedStartButton.h"

namespace cr {

void StartButton::start() {
  bindButton([this] { pushButton(); });
}

void StartButton::pushButton() {
  // Figure A leaves its start pose: the activity code of the start and a short hold.
  if (Animator* anim = app.mainFigure.animator()) {
    anim->setInteger("qCode", 101);
    anim->setFloat("holdTimeLeft", 0.1f);
  }
  hide();
  app.guidedStartButton.hide();
  app.startText.hide();
  app.startWhiteBackground.hide();
  app.restartButton.show();
  started = true;
}

void StartButton::show() {
  activateSelf();
  started = false;
}

}  // namespace cr

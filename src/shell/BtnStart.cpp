#include "shell/BtnStart.h"

#include "app/App.h"
#include "figures/Default0Change.h"
#include "narration/TxtIntro.h"
#include "narration/WhiteBG.h"
#include "shell/BtnRestart.h"
#include "shell/BtnStartGuided.h"

namespace cr {

void BtnStart::start() {
  bindButton([this] { pushButton(); });
}

void BtnStart::pushButton() {
  // Figure A leaves its start pose: the activity code of the start and a short hold.
  if (Animator* anim = app.default0Change.animator()) {
    anim->setInteger("qCode", 101);
    anim->setFloat("holdTimeLeft", 0.1f);
  }
  hide();
  app.btnStartGuided.hide();
  app.txtIntro.hide();
  app.whiteBG.hide();
  app.btnRestart.show();
  started = true;
}

void BtnStart::show() {
  activateSelf();
  started = false;
}

}  // namespace cr

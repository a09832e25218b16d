/*
 * Turns a press into either the sleep timer or video mode.
 */
#include "routines/BtnStartRoutine.h"

#include "app/App.h"
#include "routines/BtnRoutine.h"

namespace cr {

void BtnStartRoutine::start() {
  bindButton([this] { pushButton(); });
  myText = childText();
}

void BtnStartRoutine::pushButton() {
  // The mode is asked at each press, so the one then in force decides.
  if (app.btnRoutine.timerMode())
    app.btnRoutine.startTimer();
  else
    app.btnRoutine.startVideo();
}

}  // namespace cr

/*
 * Binds the press in start(); each press reads the timer mode afresh to choose what starts.
 */
#include "routines/TimerStartButton.h"

#include "routines/RoutineRunner.h"

namespace cr {

void TimerStartButton::start() {
  bindButton([this] { pushButton(); });
  text_ = childText();
}

void TimerStartButton::pushButton() {
  if (app.routines.timerMode())
    app.routines.startTimer();
  else
    app.routines.startVideo();
}

}  // namespace cr

/*
 * Leaves the timer options through RoutineRunner.
 */
#include "routines/TimerCancelButton.h"

#include "routines/RoutineRunner.h"

namespace cr {

void TimerCancelButton::start() {
  bindButton([this] { pushButton(); });
  text_ = childText();
}

// In timer mode stopRoutine hands over to stopRoutineDontSit, so posture and view stay.
void TimerCancelButton::pushButton() { app.routines.stopRoutine(4); }

}  // namespace cr

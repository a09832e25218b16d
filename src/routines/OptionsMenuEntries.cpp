/*
 * Passes the menu entries' presses on to RoutineRunner.
 */
#include "routines/OptionsMenuEntries.h"

#include "routines/RoutineRunner.h"

namespace cr {

// Also ends a running routine and sets the time scale to 0.
void SleepTimerEntry::pushButton() { app.routines.showOptionsTimer(); }

void GuidedRoutineEntry::pushButton() { app.routines.startRoutine(); }

}  // namespace cr

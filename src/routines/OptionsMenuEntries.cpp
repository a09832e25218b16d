#include "routines/OptionsMenuEntries.h"

#include "routines/BtnRoutine.h"
#include "routines/RoutineParts.h"

namespace cr {

void BtnSleepTimer::pushButton() { app.btnRoutine.showOptionsTimer(); }

void BtnGuidedRoutine::pushButton() { app.btnRoutine.startRoutine(); }

}  // namespace cr

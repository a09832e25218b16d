#include "routines/OptionsMenuEntries.h"

#include "app/App.h"

namespace cr {

void BtnSleepTimer::pushButton() { app.btnRoutine.showOptionsTimer(); }

void BtnGuidedRoutine::pushButton() { app.btnRoutine.startRoutine(); }

}  // namespace cr

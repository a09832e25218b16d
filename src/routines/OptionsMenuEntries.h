// The options menu's routine entries besides the flow routine: the sleep timer, which opens the
// timer options panel, and the guided routine.
#pragma once

#include "components/ButtonComponent.h"
#include "routines/RoutineParts.h"

namespace cr {

class SleepTimerEntry : public ButtonComponent<RoutineParts> {
 public:
  explicit SleepTimerEntry(RoutineParts& app) : ButtonComponent(app, "BtnSleepTimer") {}
  void start() {
    bindButton([this] { pushButton(); });
  }
  void pushButton();
};

class GuidedRoutineEntry : public ButtonComponent<RoutineParts> {
 public:
  explicit GuidedRoutineEntry(RoutineParts& app) : ButtonComponent(app, "BtnGuidedRoutine") {}
  void start() {
    bindButton([this] { pushButton(); });
  }
  void pushButton();
};

}  // namespace cr

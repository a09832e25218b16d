// The options menu's routine entries besides the flow routine: the sleep timer, which opens the
// timer options panel, and the guided routine.
#pragma once

#include "shell/ButtonComponent.h"

namespace cr {

class SleepTimerEntry : public ButtonComponent {
 public:
  explicit SleepTimerEntry(App& app) : ButtonComponent(app, "BtnSleepTimer") {}
  void start() {
    bindButton([this] { pushButton(); });
  }
  void pushButton();
};

class GuidedRoutineEntry : public ButtonComponent {
 public:
  explicit GuidedRoutineEntry(App& app) : ButtonComponent(app, "BtnGuidedRoutine") {}
  void start() {
    bindButton([this] { pushButton(); });
  }
  void pushButton();
};

}  // namespace cr

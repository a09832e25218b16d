// The options menu's routine entries besides the flow routine: the sleep timer, which opens the
// timer options panel, and the guided routine.
#pragma once

#include "components/ButtonComponent.h"
#include "routines/RoutineParts.h"

namespace cr {

class BtnSleepTimer : public ButtonComponent<RoutineParts> {
 public:
  explicit BtnSleepTimer(RoutineParts& app) : ButtonComponent(app, "BtnSleepTimer") {}
  void start() {
    bindButton([this] { pushButton(); });
  }
  void pushButton();
};

class BtnGuidedRoutine : public ButtonComponent<RoutineParts> {
 public:
  explicit BtnGuidedRoutine(RoutineParts& app) : ButtonComponent(app, "BtnGuidedRoutine") {}
  void start() {
    bindButton([this] { pushButton(); });
  }
  void pushButton();
};

}  // namespace cr

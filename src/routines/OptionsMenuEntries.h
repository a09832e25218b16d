// The options menu's routine entries besides the flow routine: the sleep timer, which opens the
// timer options panel, and the guided routine.
#pragma once

#include "components/ButtonComponent.h"
#include "platform/Component.h"

namespace cr {

class RoutineRunner;

class SleepTimerEntry : public ButtonComponent {
 public:
  // The collaborators it works with, bound by the App from its own.
  struct Uses : ComponentSite {
    template <class From>
    explicit Uses(From& s) : ComponentSite(s), routines(s.routines) {}
    RoutineRunner& routines;
  };

 protected:
  Uses app;

 public:
  explicit SleepTimerEntry(const Uses& app) : ButtonComponent(app, "BtnSleepTimer"), app(app) {}
  void start() {
    bindButton([this] { pushButton(); });
  }
  void pushButton();
};

class GuidedRoutineEntry : public ButtonComponent {
 public:
  // The collaborators it works with, bound by the App from its own.
  struct Uses : ComponentSite {
    template <class From>
    explicit Uses(From& s) : ComponentSite(s), routines(s.routines) {}
    RoutineRunner& routines;
  };

 protected:
  Uses app;

 public:
  explicit GuidedRoutineEntry(const Uses& app) : ButtonComponent(app, "BtnGuidedRoutine"), app(app) {}
  void start() {
    bindButton([this] { pushButton(); });
  }
  void pushButton();
};

}  // namespace cr

// Drives a running routine from the chakra cycle: at the end of every period it lets the cycle
// count the routine's periods, which moves the routine from exercise to exercise. It also keeps
// the routine running by itself: the introduction is not opened in the middle of a routine, the
// direction buttons (which blank the caption) stay away, and an exercise for which the count sets
// no limit (prayer) moves on after five periods like the other postures.
//
// It runs in two halves around the chakra cycle's own per-frame step: `beforeCycle` just before
// it, `update` just after it, so that a period end is seen exactly once.
#pragma once

#include "platform/Component.h"

namespace cr {

class CentreCycle;
class PostureChoice;
class RoutineRunner;

class RoutineCycleCounter : public Component {
 public:
  // The collaborators it works with, bound by the App from its own.
  struct Uses : ComponentSite {
    template <class From>
    explicit Uses(From& s)
        : ComponentSite(s),
          postureChoice(s.postureChoice),
          cycle(s.cycle),
          routines(s.routines) {}
    PostureChoice& postureChoice;
    CentreCycle& cycle;
    RoutineRunner& routines;
  };

 protected:
  Uses app;

 public:
  explicit RoutineCycleCounter(const Uses& app) : Component(app, "RoutineCycleCounter"), app(app) {}
  void beforeCycle();
  void update();

  static constexpr int kPeriodsWithoutOwnLimit = 5;

 private:
  float timeLeftBefore_ = 0;  // the cycle timer as the cycle's step found it this frame
};

}  // namespace cr

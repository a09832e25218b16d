// Drives a running routine from the chakra cycle: at the end of every period it lets the cycle
// count the routine's periods, which moves the routine from exercise to exercise. It also keeps
// the routine running by itself: the introduction is not opened in the middle of a routine, the
// direction buttons (which blank the caption) stay away, and an exercise for which the count sets
// no limit (prayer) moves on after five periods like the other postures.
//
// It runs in two halves around the chakra cycle's own per-frame step: `beforeCycle` just before
// it, `update` just after it, so that a period end is seen exactly once.
#pragma once

#include "routines/RoutineParts.h"

namespace cr {

class RoutineCycleCounter : public RoutineComponent {
 public:
  explicit RoutineCycleCounter(RoutineParts& app) : RoutineComponent(app, "RoutineCycleCounter") {}
  void beforeCycle();
  void update();

  static constexpr int kPeriodsWithoutOwnLimit = 5;

 private:
  float timeLeftBefore_ = 0;  // the cycle timer as the cycle's step found it this frame
};

}  // namespace cr

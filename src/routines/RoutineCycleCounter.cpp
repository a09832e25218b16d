#include "routines/RoutineCycleCounter.h"

#include "app/App.h"
#include "chakra/CentreCycle.h"
#include "figures/ActivityCodes.h"
#include "figures/PostureChoice.h"
#include "routines/RoutineRunner.h"

namespace cr {

void RoutineCycleCounter::beforeCycle() { timeLeftBefore_ = app.cycle.timeLeft; }

void RoutineCycleCounter::update() {
  CentreCycle& chakra = app.cycle;
  // A period ended in the cycle's step when its timer, counted down by this frame's time, fell
  // below zero and the step did run (it restarts the timer; a paused or held step leaves it).
  const bool periodEnded =
      timeLeftBefore_ - app.platform.time.deltaTime() < 0.0f && chakra.timeLeft != timeLeftBefore_;
  if (!periodEnded || !app.routines.doingRoutine) return;

  // The cycle keeps its rhythm around the routine, less the two things that would interrupt it.
  // Sway mode's second period would open the introduction and hold the routine until the user
  // closed it: one sway period, then on to the questions. Move mode's direction buttons would
  // blank the caption, and with it the routine's announcements (made just below): the move
  // periods run without them.
  if (chakra.chakraMode == 3 && chakra.chakrasLeftThisMode == 2) chakra.chakrasLeftThisMode = 1;
  if (chakra.chakraMode == 2) chakra.hideMoveButtons();

  chakra.countChakraCyclesFlow();

  // Prayer (and the introduction's posture, should it be chosen) has no count limit of its own,
  // so the routine would stay there for good.
  const int exercise = app.postureChoice.exercise;
  if (app.routines.doingRoutine && (exercise == ActivityCodes::pray || exercise == ActivityCodes::intro) &&
      chakra.chakraCycleCount >= kPeriodsWithoutOwnLimit) {
    chakra.chakraCycleCount = 0;
    app.routines.doNextExercise();
  }
}

}  // namespace cr

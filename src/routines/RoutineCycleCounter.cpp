#include "routines/RoutineCycleCounter.h"

#include "chakra/CentreCycle.h"
#include "figures/ActivityCodes.h"
#include "figures/PostureChoice.h"
#include "routines/RoutineRunner.h"

namespace cr {

void RoutineCycleCounter::beforeCycle() { timeLeftBefore_ = app.cycle.secondsLeft(); }

void RoutineCycleCounter::update() {
  CentreCycle& chakra = app.cycle;
  // A period ended in the cycle's step when its timer, counted down by this frame's time, fell
  // below zero and the step did run (it restarts the timer; a paused or held step leaves it).
  const bool periodEnded =
      timeLeftBefore_ - app.platform.time.deltaTime() < 0.0f && chakra.secondsLeft() != timeLeftBefore_;
  if (!periodEnded || !app.routines.runningRoutine()) return;

  // The cycle keeps its rhythm around the routine, less the two things that would interrupt it.
  // Sway mode's second period would open the introduction and hold the routine until the user
  // closed it: one sway period, then on to the questions. Move mode's direction buttons would
  // blank the caption, and with it the routine's announcements (made just below): the move
  // periods run without them.
  chakra.swayOnce();
  if (chakra.mode() == CycleMode::Move) chakra.hideMoveButtons();

  chakra.countChakraCyclesFlow();

  // Prayer (and the introduction's posture, should it be chosen) has no count limit of its own,
  // so the routine would stay there for good.
  const int exercise = app.postureChoice.activity();
  if (app.routines.runningRoutine() && (exercise == ActivityCodes::pray || exercise == ActivityCodes::intro) &&
      chakra.routinePeriods() >= kPeriodsWithoutOwnLimit) {
    chakra.setRoutinePeriods(0);
    app.routines.doNextExercise();
  }
}

}  // namespace cr

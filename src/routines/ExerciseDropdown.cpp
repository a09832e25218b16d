/*
 * Keeps the routine runner's exercise in step with the dropdown, from 0 at start.
 */
#include "routines/ExerciseDropdown.h"

#include "routines/RoutineRunner.h"

namespace cr {

void ExerciseDropdown::start() {
  dropdown_ = gameObject().dropdown();
  dropdown_.onValueChanged([this](int v) { valueChanged(v); });
  app.routines.setExercise(0);
}

void ExerciseDropdown::valueChanged(int v) {
  // Must precede setExercise, which is given the member value rather than v.
  RoutineDropdown::valueChanged(v);
  app.routines.setExercise(value);
}

}  // namespace cr

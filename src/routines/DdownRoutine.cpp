/*
 * Hands the dropdown's choice to BtnRoutine as its exercise, beginning with 0.
 */
#include "routines/DdownRoutine.h"

#include "app/App.h"
#include "routines/BtnRoutine.h"

namespace cr {

void DdownRoutine::start() {
  myDropdown = gameObject().dropdown();
  myDropdown.onValueChanged([this](int v) { valueChanged(v); });
  app.btnRoutine.setExercise(0);
}

void DdownRoutine::valueChanged(int v) {
  // The base handler runs first, because the exercise is read from value, not from v.
  RoutineDropdown::valueChanged(v);
  app.btnRoutine.setExercise(value);
}

}  // namespace cr

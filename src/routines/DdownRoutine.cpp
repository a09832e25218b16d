#include "routines/DdownRoutine.h"

#include "routines/BtnRoutine.h"
#include "routines/RoutineParts.h"

namespace cr {

void DdownRoutine::start() {
  myDropdown = gameObject().dropdown();
  myDropdown.onValueChanged([this](int v) { valueChanged(v); });
  app.btnRoutine.routineExercise = 0;
}

void DdownRoutine::valueChanged(int v) {
  RoutineDropdown::valueChanged(v);
  app.btnRoutine.routineExercise = value;
}

}  // namespace cr

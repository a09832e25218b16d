#include "routines/ExerciseDropdown.h"

#include "app/App.h"
#include "routines/RoutineRunner.h"

namespace cr {

void ExerciseDropdown::start() {
  dropdown_ = gameObject().dropdown();
  dropdown_.onValueChanged([this](int v) { valueChanged(v); });
  app.routines.routineExercise = 0;
}

void ExerciseDropdown::valueChanged(int v) {
  RoutineDropdown::valueChanged(v);
  app.routines.routineExercise = value;
}

}  // namespace cr

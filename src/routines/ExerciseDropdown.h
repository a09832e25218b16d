// The routine dropdown: its choice becomes the routine's current exercise (a routine's start sets
// the exercise back to 0).
#pragma once

#include "routines/RoutineDropdown.h"

namespace cr {

class ExerciseDropdown : public RoutineDropdown {
 public:
  explicit ExerciseDropdown(App& app) : RoutineDropdown(app, "DdownRoutine") {}
  void start();
  void valueChanged(int);
};

}  // namespace cr

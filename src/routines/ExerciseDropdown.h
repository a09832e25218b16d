// The routine dropdown: its choice becomes the routine's current exercise (a routine's start sets
// the exercise back to 0).
#pragma once

#include "platform/Component.h"
#include "routines/RoutineDropdown.h"

namespace cr {

class RoutineRunner;

class ExerciseDropdown : public RoutineDropdown {
 public:
  // The collaborators it works with, bound by the App from its own.
  struct Uses : RoutineDropdown::Uses {
    template <class From>
    explicit Uses(From& s) : RoutineDropdown::Uses(s), routines(s.routines) {}
    RoutineRunner& routines;
  };

 protected:
  Uses app;

 public:
  explicit ExerciseDropdown(const Uses& app) : RoutineDropdown(app, "DdownRoutine"), app(app) {}
  void start();
  void valueChanged(int);
};

}  // namespace cr

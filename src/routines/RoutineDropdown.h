// The dropdowns of the routines: each keeps the index of its chosen option. The hours dropdown
// counts hours of the sleep timer, the minutes dropdown steps of five minutes.
#pragma once

#include <string_view>

#include "routines/RoutineParts.h"

namespace cr {

class RoutineDropdown : public RoutineComponent {
 public:
  RoutineDropdown(RoutineParts& app, std::string_view className) : RoutineComponent(app, className) {}
  void start() {
    myDropdown = gameObject().dropdown();
    myDropdown.onValueChanged([this](int v) { valueChanged(v); });
  }
  void valueChanged(int) { value = myDropdown.value(); }

  int value = 0;  // the chosen option index
  Dropdown myDropdown;
};

class DdownHours : public RoutineDropdown {
 public:
  explicit DdownHours(RoutineParts& app) : RoutineDropdown(app, "DdownHours") {}
};

class DdownMins : public RoutineDropdown {
 public:
  explicit DdownMins(RoutineParts& app) : RoutineDropdown(app, "DdownMins") {}
};

}  // namespace cr

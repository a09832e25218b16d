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
    dropdown_ = gameObject().dropdown();
    dropdown_.onValueChanged([this](int v) { valueChanged(v); });
  }
  void valueChanged(int) { value = dropdown_.value(); }

  int option() const { return value; }  // the chosen option index
  Dropdown dropdown() const { return dropdown_; }

 protected:
  Dropdown dropdown_;
  int value = 0;
};

class TimerHoursDropdown : public RoutineDropdown {
 public:
  explicit TimerHoursDropdown(RoutineParts& app) : RoutineDropdown(app, "DdownHours") {}
};

class TimerMinutesDropdown : public RoutineDropdown {
 public:
  explicit TimerMinutesDropdown(RoutineParts& app) : RoutineDropdown(app, "DdownMins") {}
};

}  // namespace cr

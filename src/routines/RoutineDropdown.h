// The dropdowns of the routines: each keeps the index of its chosen option. The hours dropdown
// counts hours of the sleep timer, the minutes dropdown steps of five minutes.
#pragma once

#include <string_view>

#include "platform/Component.h"

namespace cr {

class RoutineDropdown : public Component {
 public:
  RoutineDropdown(const Uses& app, std::string_view className) : Component(app, className) {}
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
  explicit TimerHoursDropdown(const Uses& app) : RoutineDropdown(app, "DdownHours") {}
};

class TimerMinutesDropdown : public RoutineDropdown {
 public:
  explicit TimerMinutesDropdown(const Uses& app) : RoutineDropdown(app, "DdownMins") {}
};

}  // namespace cr

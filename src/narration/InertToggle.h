// A toggle of the narration that is bound but changes nothing (TogMusic, TogVoice): the program
// has one music and one voice setting, both fixed.
#pragma once

#include <string_view>

#include "shell/ShellParts.h"

namespace cr {

class InertToggle : public ShellComponent {
 public:
  InertToggle(ShellParts& app, std::string_view className) : ShellComponent(app, className) {}
  void start() {
    myToggle = gameObject().toggle();
    myToggle.onValueChanged([this](bool on) { valueChanged(on); });
  }
  void valueChanged(bool) {}

  Toggle myToggle;
};

}  // namespace cr

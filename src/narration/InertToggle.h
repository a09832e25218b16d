// A toggle of the narration that is bound but changes nothing (MusicToggle, VoiceToggle): the program
// has one music and one voice setting, both fixed.
#pragma once

#include <string_view>

#include "app/Component.h"

namespace cr {

class InertToggle : public Component {
 public:
  InertToggle(App& app, std::string_view className) : Component(app, className) {}
  void start() {
    toggle_ = gameObject().toggle();
    toggle_.onValueChanged([this](bool on) { valueChanged(on); });
  }
  void valueChanged(bool) {}

  Toggle toggle_;
};

}  // namespace cr

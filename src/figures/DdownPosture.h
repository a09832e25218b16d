// Stub: fields and operations that other components already use; filled in by its own subsystem.
#pragma once

#include <string>
#include <string_view>

#include "app/Component.h"
#include "platform/Math.h"

namespace cr {

class DdownPosture : public Component {
 public:
  explicit DdownPosture(App& app) : Component(app, "DdownPosture") {}
  void start() {}
  void update() {}
  int value = 0;
  bool postureChangedtoTaiChiYogaUpBodyLowBody = false;
  bool startedOnce = false;
  int exercise = 0;
  bool randomPosture = false;
  void valueChanged(int) {}
};

}  // namespace cr

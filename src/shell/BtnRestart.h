// Stub: fields and operations that other components already use; filled in by its own subsystem.
#pragma once

#include <string>
#include <string_view>

#include "app/Component.h"
#include "platform/Math.h"

namespace cr {

class BtnRestart : public Component {
 public:
  explicit BtnRestart(App& app) : Component(app, "BtnRestart") {}
  void start() {}
  void update() {}
  bool restartPressed = false;
  void pushButton() {}
};

}  // namespace cr

// Stub: fields and operations that other components already use; filled in by its own subsystem.
#pragma once

#include <string>
#include <string_view>

#include "app/Component.h"
#include "platform/Math.h"

namespace cr {

class BtnPause : public Component {
 public:
  explicit BtnPause(App& app) : Component(app, "BtnPause") {}
  void start() {}
  void update() {}
  bool isPaused = false;
};

}  // namespace cr

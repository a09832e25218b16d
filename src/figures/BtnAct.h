// Stub: fields and operations that other components already use; filled in by its own subsystem.
#pragma once

#include <string>
#include <string_view>

#include "app/Component.h"
#include "platform/Math.h"

namespace cr {

class BtnAct : public Component {
 public:
  explicit BtnAct(App& app) : Component(app, "BtnAct") {}
  void start() {}
  void update() {}
  bool panelOpen = false;
  bool activityChanged = false;
};

}  // namespace cr

// Stub: fields and operations that other components already use; filled in by its own subsystem.
#pragma once

#include <string>
#include <string_view>

#include "app/Component.h"
#include "platform/Math.h"

namespace cr {

class BtnIntro : public Component {
 public:
  explicit BtnIntro(App& app) : Component(app, "BtnIntro") {}
  void start() {}
  void update() {}
  bool panelOpen = false;
};

}  // namespace cr

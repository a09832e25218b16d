// Stub: fields and operations that other components already use; filled in by its own subsystem.
#pragma once

#include <string>
#include <string_view>

#include "app/Component.h"
#include "platform/Math.h"

namespace cr {

class Default0Change : public Component {
 public:
  explicit Default0Change(App& app) : Component(app, "Default0Change") {}
  void start() {}
  void update() {}
  float scale = 1.0f;
  Vector3 myChakraPos(float, int) { return {}; }
};

}  // namespace cr

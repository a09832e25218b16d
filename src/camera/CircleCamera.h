// Stub: fields and operations that other components already use; filled in by its own subsystem.
#pragma once

#include <string>
#include <string_view>

#include "app/Component.h"
#include "platform/Math.h"

namespace cr {

class CircleCamera : public Component {
 public:
  explicit CircleCamera(App& app) : Component(app, "CircleCamera") {}
  void start() {}
  void update() {}
  float currentAngle = 180.0f;
  void setNewCameraGoalHeight() {}
};

}  // namespace cr

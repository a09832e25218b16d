// Stub: fields and operations that other components already use; filled in by its own subsystem.
#pragma once

#include <string>
#include <string_view>

#include "app/Component.h"
#include "platform/Math.h"

namespace cr {

class IsOculus : public Component {
 public:
  explicit IsOculus(App& app) : Component(app, "IsOculus") {}
  void start() {}
  void update() {}
  bool isOculus = false;
  int numOthers = 1;
};

}  // namespace cr

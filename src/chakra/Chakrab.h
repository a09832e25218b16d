// Stub: fields and operations that other components already use; filled in by its own subsystem.
#pragma once

#include <string>
#include <string_view>

#include "app/Component.h"
#include "platform/Math.h"

namespace cr {

class Chakrab : public Component {
 public:
  explicit Chakrab(App& app) : Component(app, "Chakrab") {}
  void start() {}
  void update() {}
  void changeChakra() {}
};

}  // namespace cr

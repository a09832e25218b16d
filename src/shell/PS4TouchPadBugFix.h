// A component without behaviour.
#pragma once

#include "app/Component.h"

namespace cr {

class PS4TouchPadBugFix : public Component {
 public:
  explicit PS4TouchPadBugFix(App& app) : Component(app, "PS4TouchPadBugFix") {}
};

}  // namespace cr

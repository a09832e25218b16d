// A component without behaviour.
#pragma once

#include "app/Component.h"

namespace cr {

class RemotePlaceholder : public Component {
 public:
  explicit RemotePlaceholder(App& app) : Component(app, "PS4TouchPadBugFix") {}
};

}  // namespace cr

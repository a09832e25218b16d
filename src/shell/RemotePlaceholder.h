// A component without behaviour.
#pragma once

#include "shell/ShellParts.h"

namespace cr {

class RemotePlaceholder : public ShellComponent {
 public:
  explicit RemotePlaceholder(ShellParts& app) : ShellComponent(app, "PS4TouchPadBugFix") {}
};

}  // namespace cr

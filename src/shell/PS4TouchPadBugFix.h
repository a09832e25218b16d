// A component without behaviour.
#pragma once

#include "shell/ShellParts.h"

namespace cr {

class PS4TouchPadBugFix : public ShellComponent {
 public:
  explicit PS4TouchPadBugFix(ShellParts& app) : ShellComponent(app, "PS4TouchPadBugFix") {}
};

}  // namespace cr

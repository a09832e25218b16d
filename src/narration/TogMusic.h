#pragma once

#include "narration/InertToggle.h"
#include "shell/ShellParts.h"

namespace cr {

class TogMusic : public InertToggle {
 public:
  explicit TogMusic(ShellParts& app) : InertToggle(app, "TogMusic") {}
};

}  // namespace cr

#pragma once

#include "narration/InertToggle.h"
#include "shell/ShellParts.h"

namespace cr {

class TogVoice : public InertToggle {
 public:
  explicit TogVoice(ShellParts& app) : InertToggle(app, "TogVoice") {}
};

}  // namespace cr

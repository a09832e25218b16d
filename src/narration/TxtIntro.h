#pragma once

#include "narration/StartScreenPart.h"
#include "shell/ShellParts.h"

namespace cr {

class TxtIntro : public StartScreenPart {
 public:
  explicit TxtIntro(ShellParts& app) : StartScreenPart(app, "TxtIntro") {}
};

}  // namespace cr

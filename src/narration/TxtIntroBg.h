#pragma once

#include "narration/StartScreenPart.h"
#include "shell/ShellParts.h"

namespace cr {

class TxtIntroBg : public StartScreenPart {
 public:
  explicit TxtIntroBg(ShellParts& app) : StartScreenPart(app, "TxtIntroBg") {}
};

}  // namespace cr

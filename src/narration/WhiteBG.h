#pragma once

#include "narration/StartScreenPart.h"
#include "shell/ShellParts.h"

namespace cr {

// The start screen's white background.
class WhiteBG : public StartScreenPart {
 public:
  explicit WhiteBG(ShellParts& app) : StartScreenPart(app, "WhiteBG") {}
  void start() { r = gameObject().rawImage(); }

  Image r;
};

}  // namespace cr

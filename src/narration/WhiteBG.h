#pragma once

#include "narration/StartScreenPart.h"
#include "narration/NarrationParts.h"

namespace cr {

// The start screen's white background.
class WhiteBG : public StartScreenPart {
 public:
  explicit WhiteBG(NarrationParts& app) : StartScreenPart(app, "WhiteBG") {}
  void start() { r = gameObject().rawImage(); }

  Image r;
};

}  // namespace cr

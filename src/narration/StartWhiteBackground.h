#pragma once

#include "narration/NarrationParts.h"
#include "narration/StartScreenPart.h"

namespace cr {

// The start screen's white background.
class StartWhiteBackground : public StartScreenPart {
 public:
  explicit StartWhiteBackground(NarrationParts& app) : StartScreenPart(app, "WhiteBG") {}
  void start() { r = gameObject().rawImage(); }

 private:
  Image r;
};

}  // namespace cr

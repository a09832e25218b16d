#pragma once

#include "narration/StartScreenPart.h"
#include "platform/Component.h"

namespace cr {

// The start screen's white background.
class StartWhiteBackground : public StartScreenPart {
 public:
  explicit StartWhiteBackground(const Uses& app) : StartScreenPart(app, "WhiteBG") {}
  void start() { r = gameObject().rawImage(); }

 private:
  Image r;
};

}  // namespace cr

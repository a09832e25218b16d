#pragma once

#include "narration/StartScreenPart.h"

namespace cr {

// The start screen's white background.
class StartWhiteBackground : public StartScreenPart {
 public:
  explicit StartWhiteBackground(App& app) : StartScreenPart(app, "WhiteBG") {}
  void start() { r = gameObject().rawImage(); }

  Image r;
};

}  // namespace cr

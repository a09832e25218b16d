#pragma once

#include "narration/StartScreenPart.h"

namespace cr {

// The start screen's white background.
class WhiteBG : public StartScreenPart {
 public:
  explicit WhiteBG(App& app) : StartScreenPart(app, "WhiteBG") {}
  void start() { r = gameObject().rawImage(); }

  Image r;
};

}  // namespace cr

#pragma once

#include "narration/StartScreenPart.h"

namespace cr {

class StartTextBackground : public StartScreenPart {
 public:
  explicit StartTextBackground(App& app) : StartScreenPart(app, "TxtIntroBg") {}
};

}  // namespace cr

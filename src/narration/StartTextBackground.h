#pragma once

#include "narration/NarrationParts.h"
#include "narration/StartScreenPart.h"

namespace cr {

class StartTextBackground : public StartScreenPart {
 public:
  explicit StartTextBackground(NarrationParts& app) : StartScreenPart(app, "TxtIntroBg") {}
};

}  // namespace cr

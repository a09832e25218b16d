#pragma once

#include "narration/StartScreenPart.h"
#include "narration/NarrationParts.h"

namespace cr {

class TxtIntro : public StartScreenPart {
 public:
  explicit TxtIntro(NarrationParts& app) : StartScreenPart(app, "TxtIntro") {}
};

}  // namespace cr

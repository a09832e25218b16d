#pragma once

#include "narration/NarrationParts.h"
#include "narration/StartScreenPart.h"

namespace cr {

class StartText : public StartScreenPart {
 public:
  explicit StartText(NarrationParts& app) : StartScreenPart(app, "TxtIntro") {}
};

}  // namespace cr

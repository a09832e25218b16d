#pragma once

#include "narration/StartScreenPart.h"

namespace cr {

class TxtIntro : public StartScreenPart {
 public:
  explicit TxtIntro(App& app) : StartScreenPart(app, "TxtIntro") {}
};

}  // namespace cr

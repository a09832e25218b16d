#pragma once

#include "narration/StartScreenPart.h"

namespace cr {

class StartText : public StartScreenPart {
 public:
  explicit StartText(App& app) : StartScreenPart(app, "TxtIntro") {}
};

}  // namespace cr

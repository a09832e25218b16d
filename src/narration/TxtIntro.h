/*
 * Start screen part built from NarrationParts, under the same component name as StartText.
 */
#pragma once

#include "narration/NarrationParts.h"
#include "narration/StartScreenPart.h"

namespace cr {

class TxtIntro : public StartScreenPart {
 public:
  explicit TxtIntro(NarrationParts& app) : StartScreenPart(app, "TxtIntro") {}
};

}  // namespace cr

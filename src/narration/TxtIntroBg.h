/*
 * Start screen part built from NarrationParts, under the same component name as
 * StartTextBackground.
 */
#pragma once

#include "narration/NarrationParts.h"
#include "narration/StartScreenPart.h"

namespace cr {

class TxtIntroBg : public StartScreenPart {
 public:
  explicit TxtIntroBg(NarrationParts& app) : StartScreenPart(app, "TxtIntroBg") {}
};

}  // namespace cr

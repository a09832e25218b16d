/*
 * Start screen part named "TxtIntroBg", not after its type; show and hide are inherited.
 */
#pragma once

#include "narration/StartScreenPart.h"
#include "platform/Component.h"

namespace cr {

class StartTextBackground : public StartScreenPart {
 public:
  explicit StartTextBackground(const Uses& app) : StartScreenPart(app, "TxtIntroBg") {}
};

}  // namespace cr

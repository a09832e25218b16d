/*
 * Start screen part named "TxtIntro", not after its type; showing and hiding are inherited.
 */
#pragma once

#include "narration/StartScreenPart.h"
#include "platform/Component.h"

namespace cr {

class StartText : public StartScreenPart {
 public:
  explicit StartText(const Uses& app) : StartScreenPart(app, "TxtIntro") {}
};

}  // namespace cr

#pragma once

#include "narration/StartScreenPart.h"
#include "narration/NarrationParts.h"

namespace cr {

class TxtIntroBg : public StartScreenPart {
 public:
  explicit TxtIntroBg(NarrationParts& app) : StartScreenPart(app, "TxtIntroBg") {}
};

}  // namespace cr

#pragma once

#include "narration/StartScreenPart.h"

namespace cr {

class TxtIntroBg : public StartScreenPart {
 public:
  explicit TxtIntroBg(App& app) : StartScreenPart(app, "TxtIntroBg") {}
};

}  // namespace cr

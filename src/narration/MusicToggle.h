#pragma once

#include "narration/InertToggle.h"
#include "narration/NarrationParts.h"

namespace cr {

class MusicToggle : public InertToggle {
 public:
  explicit MusicToggle(NarrationParts& app) : InertToggle(app, "TogMusic") {}
};

}  // namespace cr

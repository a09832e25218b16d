#pragma once

#include "narration/InertToggle.h"

namespace cr {

class TogMusic : public InertToggle {
 public:
  explicit TogMusic(App& app) : InertToggle(app, "TogMusic") {}
};

}  // namespace cr

#pragma once

#include "narration/InertToggle.h"

namespace cr {

class TogVoice : public InertToggle {
 public:
  explicit TogVoice(App& app) : InertToggle(app, "TogVoice") {}
};

}  // namespace cr

#pragma once

#include "narration/InertToggle.h"
#include "narration/NarrationParts.h"

namespace cr {

class VoiceToggle : public InertToggle {
 public:
  explicit VoiceToggle(NarrationParts& app) : InertToggle(app, "TogVoice") {}
};

}  // namespace cr

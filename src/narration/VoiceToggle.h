/*
 * An inert toggle built from App, under the same name as TogVoice.
 */
#pragma once

#include "narration/InertToggle.h"

namespace cr {

class VoiceToggle : public InertToggle {
 public:
  explicit VoiceToggle(App& app) : InertToggle(app, "TogVoice") {}
};

}  // namespace cr

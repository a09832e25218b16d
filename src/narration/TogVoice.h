/*
 * An inert toggle that only supplies the name "TogVoice" to its base.
 */
#pragma once

#include "narration/InertToggle.h"
#include "narration/NarrationParts.h"

namespace cr {

class TogVoice : public InertToggle {
 public:
  explicit TogVoice(NarrationParts& app) : InertToggle(app, "TogVoice") {}
};

}  // namespace cr

/*
 * An inert toggle that only supplies the name "TogMusic" to its base.
 */
#pragma once

#include "narration/InertToggle.h"
#include "narration/NarrationParts.h"

namespace cr {

class TogMusic : public InertToggle {
 public:
  explicit TogMusic(NarrationParts& app) : InertToggle(app, "TogMusic") {}
};

}  // namespace cr

/*
 * Passes the name "TogMusic" to the inert toggle, which supplies all the behaviour.
 */
#pragma once

#include "narration/InertToggle.h"

namespace cr {

class MusicToggle : public InertToggle {
 public:
  explicit MusicToggle(App& app) : InertToggle(app, "TogMusic") {}
};

}  // namespace cr

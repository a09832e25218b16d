// The build configuration: the phone and desktop build, or the head-mounted-display build with the
// whole room around the figures. Fixed when the program starts and never changed while it runs.
#pragma once

#include "app/Component.h"

namespace cr {

class HeadsetConfig : public Component {
 public:
  // Set when the App is built, so every component sees it from its own start-up on; there is no
  // start-up or per-frame work.
  explicit HeadsetConfig(App& app);

  int numOthers = 1;      // 2 or more: the thirteen further room pieces exist and move
  bool enabled = false;  // the head-mounted-display configuration (always with numOthers >= 2)
};

}  // namespace cr

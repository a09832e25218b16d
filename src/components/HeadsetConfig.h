// The build configuration: the phone and desktop build, or the head-mounted-display build with the
// whole room around the figures. Fixed when the program starts and never changed while it runs.
#pragma once

#include "platform/Component.h"

namespace cr {

struct AppConfig;

class HeadsetConfig : public Component {
 public:
  // The collaborators it works with, bound by the App from its own.
  struct Uses : ComponentSite {
    template <class From>
    explicit Uses(From& s) : ComponentSite(s), config(s.config) {}
    const AppConfig& config;
  };

 protected:
  Uses app;

 public:
  // Set when the App is built, so every component sees it from its own start-up on; there is no
  // start-up or per-frame work.
  explicit HeadsetConfig(const Uses& parts);

  // 2 or more: the thirteen further room pieces exist and move.
  int roomPieceCount() const { return numOthers; }
  // The head-mounted-display configuration (always with roomPieceCount() >= 2).
  bool headMounted() const { return enabled; }

 private:
  int numOthers = 1;
  bool enabled = false;
};

}  // namespace cr

// What every component is given when the App builds it: the platform services, the build
// configuration and the list it joins. Each layer's parts (environment/EnvironmentParts.h and up)
// add that layer's components to the parts of the layer below; the App holds the parts of the top
// layer and hands every component those of its own layer.
//
// The parts are references into the App's storage, bound before the components are built: a
// component may keep its parts but must not use another component in its constructor.
#pragma once

#include <vector>

#include "platform/Platform.h"

namespace cr {

struct AppConfig;
class Component;
class HeadsetConfig;

struct FloorParts {
  FloorParts(Platform& p, const AppConfig& c, std::vector<const Component*>& b, HeadsetConfig& o)
      : platform(p), config(c), built(b), headset(o) {}

  Platform& platform;
  const AppConfig& config;
  std::vector<const Component*>& built;  // every component built, in the order it was built
  HeadsetConfig& headset;                    // the build configuration
};

}  // namespace cr

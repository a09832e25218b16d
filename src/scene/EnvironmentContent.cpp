#include "scene/BuildScene.h"

namespace cr {

void buildEnvironmentContent(Platform& p, const AppConfig& c) {
  (void)p;
  (void)c;
}

}  // namespace cr

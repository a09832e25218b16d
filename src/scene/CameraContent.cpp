#include "scene/BuildScene.h"

namespace cr {

void buildCameraContent(Platform& p, const AppConfig& c) {
  (void)p;
  (void)c;
}

}  // namespace cr

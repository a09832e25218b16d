#include "scene/BuildScene.h"

namespace cr {

void buildNarrationContent(Platform& p, const AppConfig& c) {
  (void)p;
  (void)c;
}

}  // namespace cr

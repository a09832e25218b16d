#include "scene/BuildScene.h"

namespace cr {

void buildFiguresContent(Platform& p, const AppConfig& c) {
  (void)p;
  (void)c;
}

}  // namespace cr

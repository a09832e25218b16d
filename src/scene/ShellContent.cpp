#include "scene/BuildScene.h"

namespace cr {

void buildShellContent(Platform& p, const AppConfig& c) {
  (void)p;
  (void)c;
}

}  // namespace cr

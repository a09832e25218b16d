#include "scene/BuildScene.h"

namespace cr {

void buildRoutinesContent(Platform& p, const AppConfig& c) {
  (void)p;
  (void)c;
}

}  // namespace cr

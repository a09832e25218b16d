/*
 * Fills the marker's handles before the first changeChakra(), whose overrides may use them.
 */
#include "chakra/CentreMarker.h"

namespace cr {

void CentreMarker::start() {
  object_ = gameObject();
  renderer_ = object_.drawable();
  light_ = renderer_;
  changeChakra();
}

}  // namespace cr

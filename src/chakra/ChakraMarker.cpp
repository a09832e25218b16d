/*
 * Binds the marker to its scene object, then places it immediately.
 */
#include "chakra/ChakraMarker.h"

namespace cr {

void ChakraMarker::start() {
  myObject = gameObject();
  myRenderer = myObject.drawable();
  myLight = myRenderer;
  changeChakra();
}

}  // namespace cr

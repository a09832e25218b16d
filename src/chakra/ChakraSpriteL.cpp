/*
 * Applies the visibility rule for second markers, then leaves the placing to Chakra::showBounds().
 */
#include "chakra/ChakraSpriteL.h"

#include "chakra/Chakra.h"
#include "chakra/CycleParts.h"

namespace cr {

void SecondChakraMarker::changeChakra() {
  if (app.chakra.showHideChakra(true, isB_, myRenderer))
    app.chakra.showBounds(myObject, myRenderer, !isB_, 1);
}

}  // namespace cr

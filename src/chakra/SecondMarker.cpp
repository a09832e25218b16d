/*
 * The cycle's showHideChakra decides whether a second marker is placed by showBounds.
 */
#include "chakra/SecondMarker.h"

#include "chakra/CentreCycle.h"

namespace cr {

void SecondCentreMarker::changeChakra() {
  if (app.cycle.showHideChakra(true, isB_, renderer_))
    app.cycle.showBounds(object_, renderer_, !isB_, 1);
}

}  // namespace cr

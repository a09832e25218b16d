/*
 * Figure B's marker is visible only at dropdown entry 2, where the cycle's showBounds places it;
 * other values return before any placing.
 */
#include "chakra/PartnerMarker.h"

#include "chakra/CentreCycle.h"
#include "figures/FigureChoice.h"

namespace cr {

void PartnerCentreMarker::changeChakra() {
  if (app.figureChoice.dropdown().value() != 2) {
    renderer_.setVisible(false);
    return;
  }
  renderer_.setVisible(true);
  app.cycle.showBounds(object_, renderer_, false, 0);
}

void PartnerCentreMarker::show() { renderer_.setVisible(true); }
void PartnerCentreMarker::hide() { renderer_.setVisible(false); }

}  // namespace cr

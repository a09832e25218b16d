/*
 * A press triggers the seated activity's button, then sets the tour mode before the tour starts.
 */
#include "shell/QuickCalmButton.h"

#include "chakra/CentreCycle.h"
#include "figures/ActivityButton.h"

namespace cr {

void QuickCalmButton::start() {
  bindButton([this] { pushButton(); });
  hide();
}

void QuickCalmButton::pushButton() {
  app.sitActivityButton.pushButton();
  app.cycle.setTourMode(TourMode::Downward);  // downward, centre 7 to 1
  app.cycle.startTour();
}

}  // namespace cr

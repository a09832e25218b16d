/*
 * Chains the sitting button's own press with a chakra tour, whose direction is set before the tour
 * starts.
 */
#include "shell/BtnQuickCalm.h"

#include "app/App.h"
#include "chakra/Chakra.h"
#include "figures/ActivityButton.h"

namespace cr {

void BtnQuickCalm::start() {
  bindButton([this] { pushButton(); });
  hide();
}

void BtnQuickCalm::pushButton() {
  app.btnActSit.pushButton();
  app.chakra.setTourMode(TourMode::Downward);  // downward, centre 7 to 1
  app.chakra.startTour();
}

}  // namespace cr

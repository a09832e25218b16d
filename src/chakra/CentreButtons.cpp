/*
 * Passes presses on to the centre cycle; the tour buttons set the mode before the start, because
 * startTour picks its first step by mode and nextTourStep later branches on it.
 */
#include "chakra/CentreButtons.h"

#include "chakra/CentreCycle.h"
#include "chakra/CycleCues.h"

namespace cr {

void ChakraChoiceButton::start() {
  button_ = gameObject().button();
  button_.onClick([this] { pushButton(); });
}

void CentreButton::pushButton() {
  if (centre_ == 0)
    app.cycle.chooseRandomCenter();
  else
    app.cycle.setCentre(centre_);
  app.cycleCues.stopIntro();
}

void RandomTourButton::pushButton() {
  app.cycle.setTourMode(TourMode::Random);
  app.cycle.startTour();
}

void GrandTourButton::pushButton() {
  app.cycle.setTourMode(TourMode::Upward);
  app.cycle.startTourL();
}

}  // namespace cr

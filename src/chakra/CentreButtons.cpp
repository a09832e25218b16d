#include "chakra/CentreButtons.h"

#include "app/App.h"
#include "chakra/CentreCycle.h"
#include "narration/Narrator.h"

namespace cr {

void ChakraChoiceButton::start() {
  button_ = gameObject().button();
  button_.onClick([this] { pushButton(); });
}

void CentreButton::pushButton() {
  if (centre_ == 0)
    app.cycle.chooseRandomCenter();
  else
    app.cycle.centerNum = centre_;
  app.narrator.stopIntro();
}

void RandomTourButton::pushButton() {
  app.cycle.tourMode = 0;
  app.cycle.startTour();
}

void GrandTourButton::pushButton() {
  app.cycle.tourMode = 1;
  app.cycle.startTourL();
}

}  // namespace cr

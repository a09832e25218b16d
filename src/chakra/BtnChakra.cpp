#include "chakra/BtnChakra.h"

#include "chakra/Chakra.h"
#include "chakra/CycleCues.h"
#include "chakra/CycleParts.h"

namespace cr {

void ChakraChoiceButton::start() {
  myButton = gameObject().button();
  myButton.onClick([this] { pushButton(); });
}

void BtnCentre::pushButton() {
  if (centre_ == 0)
    app.chakra.chooseRandomCenter();
  else
    app.chakra.centerNum = centre_;
  app.cycleCues.stopIntro();
}

void BtnCTour::pushButton() {
  app.chakra.tourMode = 0;
  app.chakra.startTour();
}

void BtnCTourL::pushButton() {
  app.chakra.tourMode = 1;
  app.chakra.startTourL();
}

}  // namespace cr

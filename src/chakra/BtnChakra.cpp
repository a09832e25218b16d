/*
 * Turns a press into a choice in app.chakra: a drawn or fixed centre, after which the introduction
 * is stopped, or a tour, whose mode is set just before it starts.
 */
#include "chakra/BtnChakra.h"

#include "app/App.h"
#include "chakra/Chakra.h"
#include "narration/Explain.h"

namespace cr {

void ChakraChoiceButton::start() {
  myButton = gameObject().button();
  myButton.onClick([this] { pushButton(); });
}

void BtnCentre::pushButton() {
  if (centre_ == 0)
    app.chakra.chooseRandomCenter();
  else
    app.chakra.setCentre(centre_);
  app.explain.stopIntro();
}

void BtnCTour::pushButton() {
  app.chakra.setTourMode(TourMode::Random);
  app.chakra.startTour();
}

void BtnCTourL::pushButton() {
  app.chakra.setTourMode(TourMode::Upward);
  app.chakra.startTourL();
}

}  // namespace cr

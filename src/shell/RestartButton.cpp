#include "shell/RestartButton.h"

#include "chakra/CentreCycle.h"
#include "narration/Narrator.h"
#include "shell/PauseButton.h"
#include "shell/PracticeJournal.h"

namespace cr {

void RestartButton::start() {
  bindButton([this] { pushButton(); });
  hide();
}

void RestartButton::pushButton() {
  // The order matters: the tour is saved before anything ends it, and the pause is lifted before
  // the introduction is ended so that the cycle can run on the next frame.
  app.practiceJournal.restart();  // the practice that ends here goes to the journal as it stood
  restartPressed = true;
  CentreCycle& chakra = app.cycle;
  if (chakra.touring()) chakra.saveTourState();
  app.pause.resume();

  Narrator& explain = app.narrator;
  explain.setPanelWalkAfterIntro(false);
  explain.stopIntro();
  explain.setPanelWalkAfterIntro(true);

  chakra.leaveTour();
  chakra.holdAwareness(Awareness::reset);
  chakra.hideMoveButtons();

  explain.showText("");
  explain.stopSound();

  chakra.queueIntroduction();
}

}  // namespace cr

#include "shell/RestartButton.h"

#include "app/App.h"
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
  if (chakra.doingTour) chakra.saveTourState();
  app.pause.resume();

  Narrator& explain = app.narrator;
  explain.showPanels = false;
  explain.stopIntro();
  explain.showPanels = true;

  chakra.doingTour = false;
  chakra.deltaChakra = 0;
  chakra.chakraNum = -2;
  chakra.hideMoveButtons();

  explain.showText("");
  explain.stopSound();

  // The last sway period with its timer run out: the next cycle frame opens the introduction.
  chakra.chakraMode = 3;
  chakra.chakrasLeftThisMode = 2;
  chakra.timeLeft = 0;
}

}  // namespace cr

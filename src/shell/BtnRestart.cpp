#include "shell/BtnRestart.h"

#include "app/App.h"
#include "chakra/Chakra.h"
#include "narration/Explain.h"
#include "shell/BtnPause.h"
#include "shell/PracticeJournal.h"

namespace cr {

void BtnRestart::start() {
  bindButton([this] { pushButton(); });
  hide();
}

void BtnRestart::pushButton() {
  // The order matters: the tour is saved before anything ends it, and the pause is lifted before
  // the introduction is ended so that the cycle can run on the next frame.
  app.practiceJournal.restart();  // the practice that ends here goes to the journal as it stood
  restartPressed = true;
  Chakra& chakra = app.chakra;
  if (chakra.touring()) chakra.saveTourState();
  app.btnPause.resume();

  Explain& explain = app.explain;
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

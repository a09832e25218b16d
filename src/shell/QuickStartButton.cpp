#include "shell/QuickStartButton.h"

#include "chakra/CentreCycle.h"
#include "figures/ActivityButton.h"
#include "figures/FigureChoice.h"

namespace cr {

namespace {
constexpr int kAvatarManAlone = 0;     // figure-choice entry: figure A alone as a man
constexpr int kAvatarWomanAndMan = 2;  // figure-choice entry: a woman and a man side by side
}  // namespace

void QuickStartButton::start() {
  bindButton([this] { pushButton(); });
  hide();
}

void QuickStartButton::chooseFigures(int entry) {
  // The dropdown tells its listener itself when the entry changes; the figure choice is then
  // applied once more, as for every programmatic choice.
  app.figureChoice.dropdown().setValue(entry);
  app.figureChoice.valueChanged(entry);
}

void QuickStartButton::pushButton() {
  panelOpen = true;
  chooseFigures(kAvatarWomanAndMan);
  app.randomActivityButton.pushButton();
  app.cycle.setTourMode(TourMode::Upward);  // upward, centre 1 to 7; starting it ends the introduction
  app.cycle.startTour();
}

void QuickStartButton::stopQuickstart() {
  panelOpen = false;
  chooseFigures(kAvatarManAlone);
  app.sitActivityButton.pushButton();
}

}  // namespace cr

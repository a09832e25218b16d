#include "shell/BtnQuickstart.h"

#include "app/App.h"
#include "chakra/Chakra.h"
#include "figures/ActivityButton.h"
#include "figures/DdownAvatar.h"

namespace cr {

namespace {
constexpr int kAvatarManAlone = 0;     // figure-choice entry: figure A alone as a man
constexpr int kAvatarWomanAndMan = 2;  // figure-choice entry: a woman and a man side by side
}  // namespace

void BtnQuickstart::start() {
  bindButton([this] { pushButton(); });
  hide();
}

void BtnQuickstart::chooseFigures(int entry) {
  // The dropdown tells its listener itself when the entry changes; the figure choice is then
  // applied once more, as for every programmatic choice.
  app.ddownAvatar.dropdown().setValue(entry);
  app.ddownAvatar.valueChanged(entry);
}

void BtnQuickstart::pushButton() {
  panelOpen = true;
  chooseFigures(kAvatarWomanAndMan);
  app.btnActRand.pushButton();
  app.chakra.setTourMode(TourMode::Upward);  // upward, centre 1 to 7; starting it ends the introduction
  app.chakra.startTour();
}

void BtnQuickstart::stopQuickstart() {
  panelOpen = false;
  chooseFigures(kAvatarManAlone);
  app.btnActSit.pushButton();
}

}  // namespace cr

#include "shell/QuickCalmButton.h"

#include "app/App.h"
#include "chakra/CentreCycle.h"
#include "figures/ActivityButton.h"

namespace cr {

void QuickCalmButton::start() {
  bindButton([this] { pushButton(); });
  hide();
}

void QuickCalmButton::pushButton() {
  app.sitActivityButton.pushButton();
  app.cycle.tourMode = -1;  // downward, centre 7 to 1
  app.cycle.startTour();
}

}  // namespace cr

#include "shell/BtnQuickCalm.h"

#include "chakra/Chakra.h"
#include "figures/ActivityButton.h"
#include "shell/ShellParts.h"

namespace cr {

void BtnQuickCalm::start() {
  bindButton([this] { pushButton(); });
  hide();
}

void BtnQuickCalm::pushButton() {
  app.btnActSit.pushButton();
  app.chakra.tourMode = -1;  // downward, centre 7 to 1
  app.chakra.startTour();
}

}  // namespace cr

/*
 * Closes the activity panel, then steps the avatar dropdown through entries 0, 1 and 2 and applies
 * the choice.
 */
#include "figures/BtnGender.h"

#include "app/App.h"
#include "figures/BtnAct.h"
#include "figures/DdownAvatar.h"

namespace cr {

void BtnGender::start() {
  bindAndHide([this] { pushButton(); });
}

void BtnGender::pushButton() {
  app.btnAct.hidePanel();
  genderChanged = true;
  Dropdown d = app.ddownAvatar.dropdown();
  const int v = d.value();
  // Entry 3, the one without a figure, also goes to 0.
  d.setValue(v >= 2 || v < 0 ? 0 : v + 1);
  app.ddownAvatar.valueChanged();
}

}  // namespace cr

/*
 * A press advances the dropdown that FigureChoice holds, then has the new entry applied.
 */
#include "figures/GenderButton.h"

#include "figures/ActivityPanelButton.h"
#include "figures/FigureChoice.h"

namespace cr {

void GenderButton::start() {
  bindAndHide([this] { pushButton(); });
}

void GenderButton::pushButton() {
  app.activityButton.hidePanel();
  genderChanged = true;
  Dropdown d = app.figureChoice.dropdown();
  const int v = d.value();
  // Entry 3, which the figure button can set, also goes to 0.
  d.setValue(v >= 2 || v < 0 ? 0 : v + 1);
  app.figureChoice.valueChanged();
}

}  // namespace cr

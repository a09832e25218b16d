#include "figures/FigureChoiceButton.h"

#include "figures/FigureChoice.h"

namespace cr {

void FigureChoiceButton::start() {
  bindAndHide([this] { pushButton(); });
}

void FigureChoiceButton::pushButton() {
  valueChanged = true;
  Dropdown d = app.figureChoice.dropdown();
  const int v = d.value();
  d.setValue(v >= 3 || v < 0 ? 0 : v + 1);  // an entry outside the list starts the cycle again
  app.figureChoice.valueChanged();
}

}  // namespace cr

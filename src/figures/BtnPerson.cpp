#include "figures/BtnPerson.h"

#include "figures/DdownAvatar.h"
#include "figures/FigureParts.h"

namespace cr {

void BtnPerson::start() {
  bindAndHide([this] { pushButton(); });
}

void BtnPerson::pushButton() {
  valueChanged = true;
  Dropdown d = app.ddownAvatar.myDropdown;
  const int v = d.value();
  d.setValue(v >= 3 || v < 0 ? 0 : v + 1);  // an entry outside the list starts the cycle again
  app.ddownAvatar.valueChanged();
}

}  // namespace cr

#include "figures/BtnPerson.h"

#include "app/App.h"
#include "figures/DdownAvatar.h"

namespace cr {

void BtnPerson::start() {
  bindAndHide([this] { pushButton(); });
}

void BtnPerson::pushButton() {
  valueChanged = true;
  Dropdown d = app.ddownAvatar.dropdown();
  const int v = d.value();
  d.setValue(v >= 3 || v < 0 ? 0 : v + 1);  // an entry outside the list starts the cycle again
  app.ddownAvatar.valueChanged();
}

}  // namespace cr

/*
 * Figure B's marker follows the figure dropdown: entry 2 turns its renderer on and has Chakra
 * place it, any other value hides it.
 */
#include "chakra/Chakrab.h"

#include "app/App.h"
#include "chakra/Chakra.h"
#include "figures/DdownAvatar.h"

namespace cr {

void Chakrab::changeChakra() {
  if (app.ddownAvatar.dropdown().value() != 2) {
    myRenderer.setVisible(false);
    return;
  }
  myRenderer.setVisible(true);
  app.chakra.showBounds(myObject, myRenderer, false, 0);
}

void Chakrab::show() { myRenderer.setVisible(true); }
void Chakrab::hide() { myRenderer.setVisible(false); }

}  // namespace cr

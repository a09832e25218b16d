/*
 * Ties a direction button to its table row, which supplies the number stored before moveAwareness
 * is called and the colours set before the button appears.
 */
#include "chakra/BtnDirection.h"

#include "app/App.h"
#include "chakra/Chakra.h"

namespace cr {

void BtnDirection::start() {
  Node self = gameObject();
  myButton = self.button();
  // Without a scene object there is no child to ask, so the label stays as constructed.
  if (self) myOvrText = self.child(1).text();
  myButton.onClick([this] { pushButton(); });
  hide();
}

void BtnDirection::pushButton() {
  app.chakra.setAwareness(Awareness::direction(row().chakraNum));
  app.chakra.moveAwareness();
}

void BtnDirection::show() {
  myButton.setNormalColour(row().normal);
  myButton.setHighlightedColour(row().highlighted);
  gameObject().setActive(true);
}

void BtnDirection::hide() { gameObject().setActive(false); }

void BtnDirection::txtColor() { myOvrText.setColour(app.chakra.colour()); }

}  // namespace cr

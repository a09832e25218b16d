#include "chakra/BtnDirection.h"

#include "chakra/Chakra.h"
#include "chakra/CycleParts.h"

namespace cr {

void BtnDirection::start() {
  Node self = gameObject();
  myButton = self.button();
  if (self) myOvrText = self.child(1).text();
  myButton.onClick([this] { pushButton(); });
  hide();
}

void BtnDirection::pushButton() {
  app.chakra.chakraNum = static_cast<float>(row().chakraNum);
  app.chakra.moveAwareness();
}

void BtnDirection::show() {
  myButton.setNormalColour(row().normal);
  myButton.setHighlightedColour(row().highlighted);
  gameObject().setActive(true);
}

void BtnDirection::hide() { gameObject().setActive(false); }

void BtnDirection::txtColor() { myOvrText.setColour(app.chakra.chakraColor); }

}  // namespace cr

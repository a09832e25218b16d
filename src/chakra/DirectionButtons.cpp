/*
 * A press hands the button's table row to the cycle, while showing and hiding switch the whole
 * scene object.
 */
#include "chakra/DirectionButtons.h"

#include "chakra/CentreCycle.h"

namespace cr {

void DirectionButton::start() {
  Node self = gameObject();
  button_ = self.button();
  if (self) ovrText_ = self.child(1).text();
  button_.onClick([this] { pushButton(); });
  hide();
}

void DirectionButton::pushButton() {
  // The direction must be set first, since moveAwareness() takes no argument.
  app.cycle.setAwareness(Awareness::direction(row().chakraNum));
  app.cycle.moveAwareness();
}

void DirectionButton::show() {
  button_.setNormalColour(row().normal);
  button_.setHighlightedColour(row().highlighted);
  gameObject().setActive(true);
}

void DirectionButton::hide() { gameObject().setActive(false); }

void DirectionButton::txtColor() { ovrText_.setColour(app.cycle.colour()); }

}  // namespace cr

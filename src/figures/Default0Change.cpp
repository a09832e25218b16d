#include "figures/Default0Change.h"

#include "figures/DdownAvatar.h"
#include "figures/FigureParts.h"

namespace cr {

void Default0Change::shift() {
  Vector3 p = myObject.position();
  p.x = app.ddownAvatar.value >= 2 ? 0.4f : 0.0f;
  myObject.setPosition(p);
}

void Default0Change::changeSkinColor() {
  Colour c = meshRender.colour();
  c.a = 0.5f;
  meshRender.setColour(c);
}

void Default0Change::finalAdjustment(Vector3& p) const {
  if (app.ddownAvatar.myDropdown.value() <= 1) p.x /= 1.3f;
}

}  // namespace cr

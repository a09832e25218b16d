/*
 * Places figure A by avatar entry, sets its female body to half alpha on request, and narrows x
 * positions while the dropdown is at entry 0 or 1.
 */
#include "figures/Default0Change.h"

#include "app/App.h"
#include "figures/DdownAvatar.h"

namespace cr {

void Default0Change::shift() {
  Vector3 p = gameObject().position();
  // From entry 2 on, 0.4 leaves room for figure B at -0.4.
  p.x = app.ddownAvatar.appliedEntry() >= 2 ? 0.4f : 0.0f;
  gameObject().setPosition(p);
}

void Default0Change::changeSkinColor() {
  const Drawable body = meshes().female;
  Colour c = body.colour();
  c.a = 0.5f;
  body.setColour(c);
}

void Default0Change::finalAdjustment(Vector3& p) const {
  if (app.ddownAvatar.dropdown().value() <= 1) p.x /= 1.3f;
}

}  // namespace cr

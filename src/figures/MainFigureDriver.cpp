/*
 * Places figure A sideways and fades its body, changing one component of a value read back from
 * the scene.
 */
#include "figures/MainFigureDriver.h"

#include "figures/FigureChoice.h"

namespace cr {

void MainFigureDriver::shift() {
  Vector3 p = gameObject().position();
  p.x = app.figureChoice.appliedEntry() >= 2 ? 0.4f : 0.0f;
  gameObject().setPosition(p);
}

void MainFigureDriver::changeSkinColor() {
  const Drawable body = meshes().female;
  Colour c = body.colour();
  c.a = 0.5f;
  body.setColour(c);
}

void MainFigureDriver::finalAdjustment(Vector3& p) const {
  // Goes by the dropdown's value, where shift() uses the applied entry.
  if (app.figureChoice.dropdown().value() <= 1) p.x /= 1.3f;
}

}  // namespace cr

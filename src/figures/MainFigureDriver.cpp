#include "figures/MainFigureDriver.h"

#include "app/App.h"
#include "figures/FigureChoice.h"

namespace cr {

void MainFigureDriver::shift() {
  Vector3 p = object_.position();
  p.x = app.figureChoice.value >= 2 ? 0.4f : 0.0f;
  object_.setPosition(p);
}

void MainFigureDriver::changeSkinColor() {
  Colour c = meshRender.colour();
  c.a = 0.5f;
  meshRender.setColour(c);
}

void MainFigureDriver::finalAdjustment(Vector3& p) const {
  if (app.figureChoice.dropdown_.value() <= 1) p.x /= 1.3f;
}

}  // namespace cr

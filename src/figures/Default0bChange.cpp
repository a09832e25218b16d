/*
 * Shows and hides figure B by moving it along x instead of switching it off: -0.4 is its place
 * beside figure A, 10000 is far out of view. Its scale is figure A's size factor.
 */
#include "figures/Default0bChange.h"

#include "app/App.h"
#include "figures/BtnPerson.h"
#include "figures/Default0Change.h"

namespace cr {

void Default0bChange::start() {
  FigureDriver::start();
  hide();
}

void Default0bChange::show() {
  Vector3 p = gameObject().position();
  p.x = -0.4f;
  gameObject().setPosition(p);
}

void Default0bChange::hide() {
  Vector3 p = gameObject().position();
  p.x = 10000.0f;
  gameObject().setPosition(p);
}

float Default0bChange::figureScale() const { return app.default0Change.sizeFactor(); }

void Default0bChange::finalAdjustment(Vector3& p) const {
  if (!app.btnPerson.figureShown()) p.x = 0;
}

}  // namespace cr

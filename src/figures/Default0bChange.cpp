#include "figures/Default0bChange.h"

#include "figures/BtnPerson.h"
#include "figures/Default0Change.h"
#include "figures/FigureParts.h"

namespace cr {

void Default0bChange::start() {
  FigureDriver::start();
  hide();
}

void Default0bChange::show() {
  Vector3 p = myObject.position();
  p.x = -0.4f;
  myObject.setPosition(p);
}

void Default0bChange::hide() {
  Vector3 p = myObject.position();
  p.x = 10000.0f;
  myObject.setPosition(p);
}

float Default0bChange::figureScale() const { return app.default0Change.scale; }

void Default0bChange::finalAdjustment(Vector3& p) const {
  if (!app.btnPerson.personOn) p.x = 0;
}

}  // namespace cr

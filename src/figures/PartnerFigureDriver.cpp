/*
 * Runs figure B, which is shown or parked by moving it along x and takes its size from figure A.
 */
#include "figures/PartnerFigureDriver.h"

#include "figures/FigureChoiceButton.h"
#include "figures/MainFigureDriver.h"

namespace cr {

void PartnerFigureDriver::start() {
  FigureDriver::start();
  hide();
}

void PartnerFigureDriver::show() {
  Vector3 p = gameObject().position();
  p.x = -0.4f;
  gameObject().setPosition(p);
}

void PartnerFigureDriver::hide() {
  Vector3 p = gameObject().position();
  p.x = 10000.0f;
  gameObject().setPosition(p);
}

// Asked of figure A on each call, so there is no second copy to keep in step.
float PartnerFigureDriver::figureScale() const { return app.mainFigure.sizeFactor(); }

void PartnerFigureDriver::finalAdjustment(Vector3& p) const {
  if (!app.figureButton.figureShown()) p.x = 0;
}

}  // namespace cr

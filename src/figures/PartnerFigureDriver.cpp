#include "figures/PartnerFigureDriver.h"

#include "app/App.h"
#include "figures/FigureChoiceButton.h"
#include "figures/MainFigureDriver.h"

namespace cr {

void PartnerFigureDriver::start() {
  FigureDriver::start();
  hide();
}

void PartnerFigureDriver::show() {
  Vector3 p = object_.position();
  p.x = -0.4f;
  object_.setPosition(p);
}

void PartnerFigureDriver::hide() {
  Vector3 p = object_.position();
  p.x = 10000.0f;
  object_.setPosition(p);
}

float PartnerFigureDriver::figureScale() const { return app.mainFigure.scale; }

void PartnerFigureDriver::finalAdjustment(Vector3& p) const {
  if (!app.figureButton.personOn) p.x = 0;
}

}  // namespace cr

#include "chakra/CirclingLight.h"

#include <cmath>

#include "chakra/CentreCycle.h"
#include "figures/MainFigureDriver.h"
#include "figures/DirectionInput.h"

namespace cr {

void CirclingLight::start() {
  light_ = gameObject().light();
  light_.setIntensity(1.2f);
  light_.setRange(0.45f);
  light_.setColour({1, 0.9f, 0.7f, 1});
}

void CirclingLight::update() {
  if (!isOrbiting) return;
  const float a = static_cast<float>(app.platform.time.time()) * timeScaleForAngle * rotDir;
  xPos = std::cos(a) * xScale;
  yPos = std::sin(a) * yScale;
  zPos = std::sin(a) * zScale;
  gameObject().setPosition({xPos, yPos, zPos});
}

void CirclingLight::changeChakra() {
  const CentreCycle& c = app.cycle;
  const int qCode = app.directionInput.mirroredQCode();
  Vector3 p = app.mainFigure.hipsPosition();

  if (c.awareness() == Awareness::reset || c.awareness() == Awareness::direction(9)) {
    light_.setIntensity(0);
  } else {
    light_.setIntensity(1.3f - c.periodPhase());
    light_.setRange((1.3f - 0.8f * c.periodPhase()) * 0.5f);
  }

  // Height of the chakra number's body place, measured from 1.2 below the hips; knees and hips sit
  // differently on a seated figure (activity 8).
  static constexpr float kPlaceHeight[] = {1.05f, 1.25f, 1.5f, 1.72f, 1.87f, 2.05f, 2.2f};  // numbers 2..8
  float h = 0;
  if (c.awareness() == Awareness::direction(0)) {
    h = qCode == 8 ? 0.8f : 0.5f;
  } else if (c.awareness() == Awareness::direction(1)) {
    h = qCode == 8 ? 0.4f : 0.0f;
  } else {
    for (int n = 2; n <= 8; ++n)
      if (c.awareness() == Awareness::direction(n)) h = kPlaceHeight[n - 2];
  }
  h -= 1.2f;

  // Lying (6, 7), seated (8) and standing activities (9..11) carry the body along different axes.
  if (qCode == 9 || qCode == 10 || qCode == 11) {
    p.y += h;
    p.z = -0.3f;
  } else if (qCode == 6 || qCode == 7) {
    p.z -= h;
    p.y = 0.65f;
  } else if (qCode == 8) {
    p.y += h * 1.09f - c.sitDepth();
    p.z = -0.7f;
  }
  gameObject().setPosition(p);
}

}  // namespace cr

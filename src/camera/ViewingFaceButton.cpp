#include "camera/ViewingFaceButton.h"

#include "app/App.h"
#include "camera/OrbitCamera.h"
#include "chakra/CentreCycle.h"
#include "figures/FigureChoice.h"
#include "figures/PostureChoice.h"

namespace cr {

void ViewingFaceButton::start() {
  takeParts(gameObject(), [this] { pushButton(); });
  face = 2;
  hide();
}

void ViewingFaceButton::pushButton() {
  wasPressed = true;
  face += 1;
  if (face > 3) face = 0;
  adjustParams();
}

void ViewingFaceButton::goToFace(int newFace) {
  face = newFace;
  adjustParams();
}

void ViewingFaceButton::adjustParams() {
  app.cycle.oneIfFromBack = face == 2 ? 1 : 0;
  app.camera.frontBack();
}

void ViewingFaceButton::randomizeIt() {
  Random& random = app.platform.random;
  if (app.figureChoice.dropdown_.value() > 1) {
    // Both figures, or none: front or back only.
    face = 2 * random.range(0, 2);
  } else {
    face = random.range(0, 4);
    if (face == 2) face = 0;
  }
  adjustParams();
  if (!app.postureChoice.startedOnce) {
    OrbitCamera& camera = app.camera;
    camera.currentAngle = static_cast<int>(camera.goalAngle);
    camera.moveCamera(static_cast<float>(camera.currentAngle));
  }
}

}  // namespace cr

#include "camera/BtnFrontBack.h"

#include "app/App.h"
#include "camera/CircleCamera.h"
#include "chakra/Chakra.h"
#include "figures/DdownAvatar.h"
#include "figures/DdownPosture.h"

namespace cr {

void BtnFrontBack::start() {
  takeParts(gameObject(), [this] { pushButton(); });
  face = 2;
  hide();
}

void BtnFrontBack::pushButton() {
  wasPressed = true;
  face += 1;
  if (face > 3) face = 0;
  adjustParams();
}

void BtnFrontBack::goToFace(int newFace) {
  face = newFace;
  adjustParams();
}

void BtnFrontBack::adjustParams() {
  app.chakra.seeFromBack(face == 2);
  app.circleCamera.frontBack();
}

void BtnFrontBack::randomizeIt() {
  Random& random = app.platform.random;
  if (app.ddownAvatar.myDropdown.value() > 1) {
    // Both figures, or none: front or back only.
    face = 2 * random.range(0, 2);
  } else {
    face = random.range(0, 4);
    if (face == 2) face = 0;
  }
  adjustParams();
  if (!app.ddownPosture.startedOnce) {
    CircleCamera& camera = app.circleCamera;
    camera.currentAngle = static_cast<int>(camera.goalAngle);
    camera.moveCamera(static_cast<float>(camera.currentAngle));
  }
}

}  // namespace cr

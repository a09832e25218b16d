/*
 * Steps the viewing face round a ring of four, or sets it outright, then hands it on: adjustParams
 * tells the chakra whether it is seen from the back and calls the camera's frontBack().
 */
#include "camera/BtnFrontBack.h"

#include "app/App.h"
#include "camera/CircleCamera.h"
#include "chakra/Chakra.h"
#include "figures/DdownAvatar.h"
#include "figures/DdownPosture.h"

namespace cr {

void BtnFrontBack::start() {
  takeParts(gameObject(), [this] { pushButton(); });
  face = ViewFace::Back;
  hide();
}

void BtnFrontBack::pushButton() {
  wasPressed = true;
  turnFace(1);
}

void BtnFrontBack::turnFace(int steps) {
  // Adding 4 keeps the sum from going negative, since % keeps the sign: face 0 with steps -1 gives
  // 3 % 4 = 3.
  face = static_cast<ViewFace>((static_cast<int>(face) + steps + 4) % 4);
  adjustParams();
}

void BtnFrontBack::goToFace(ViewFace newFace) {
  face = newFace;
  adjustParams();
}

void BtnFrontBack::adjustParams() {
  app.chakra.seeFromBack(face == ViewFace::Back);
  app.circleCamera.frontBack();
}

void BtnFrontBack::randomizeIt() {
  Random& random = app.platform.random;
  if (app.ddownAvatar.dropdown().value() > 1) {
    // Both figures, or none: front or back only.
    face = static_cast<ViewFace>(2 * random.range(0, 2));
  } else {
    const int f = random.range(0, 4);
    face = f == 2 ? ViewFace::Front : static_cast<ViewFace>(f);
  }
  adjustParams();
  if (!app.ddownPosture.introPostureApplied()) {
    app.circleCamera.jumpToGoal();
  }
}

}  // namespace cr

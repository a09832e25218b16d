/*
 * Holds the side the figure is seen from; a press, a direct choice and a random draw each set the
 * face and then go through adjustParams, which updates the cycle before the camera.
 */
#include "camera/ViewingFaceButton.h"

#include "camera/OrbitCamera.h"
#include "chakra/CentreCycle.h"
#include "figures/FigureChoice.h"
#include "figures/PostureChoice.h"

namespace cr {

void ViewingFaceButton::start() {
  takeParts(gameObject(), [this] { pushButton(); });
  face = ViewFace::Back;
  hide();
}

void ViewingFaceButton::pushButton() {
  wasPressed = true;
  turnFace(1);
}

void ViewingFaceButton::turnFace(int steps) {
  // The added 4 keeps the sum from going negative on a step of -1: from face 0, (0 - 1 + 4) % 4 =
  // 3.
  face = static_cast<ViewFace>((static_cast<int>(face) + steps + 4) % 4);
  adjustParams();
}

void ViewingFaceButton::goToFace(ViewFace newFace) {
  face = newFace;
  adjustParams();
}

void ViewingFaceButton::adjustParams() {
  app.cycle.seeFromBack(face == ViewFace::Back);
  app.camera.frontBack();
}

void ViewingFaceButton::randomizeIt() {
  Random& random = app.platform.random;
  if (app.figureChoice.dropdown().value() > 1) {
    // Both figures, or none: front or back only.
    face = static_cast<ViewFace>(2 * random.range(0, 2));
  } else {
    const int f = random.range(0, 4);
    // A draw of 2 also becomes Front, so Back does not come up here.
    face = f == 2 ? ViewFace::Front : static_cast<ViewFace>(f);
  }
  adjustParams();
  if (!app.postureChoice.introPostureApplied()) {
    app.camera.jumpToGoal();
  }
}

}  // namespace cr

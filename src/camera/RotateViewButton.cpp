/*
 * Turns a press into one backward step of the face that ViewingFaceButton keeps.
 */
#include "camera/RotateViewButton.h"

#include "camera/ViewingFaceButton.h"

namespace cr {

void RotateViewButton::start() {
  takeParts(gameObject(), [this] { pushButton(); });
  face = 2;
  hide();
}

void RotateViewButton::pushButton() {
  app.viewingFace.turnFace(-1);
}

}  // namespace cr

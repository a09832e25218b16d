#include "camera/RotateViewButton.h"

#include "app/App.h"
#include "camera/ViewingFaceButton.h"

namespace cr {

void RotateViewButton::start() {
  takeParts(gameObject(), [this] { pushButton(); });
  face = 2;
  hide();
}

void RotateViewButton::pushButton() {
  ViewingFaceButton& view = app.viewingFace;
  view.face -= 1;
  if (view.face < 0) view.face = 3;
  view.adjustParams();
}

}  // namespace cr

#include "camera/BtnRotR.h"

#include "camera/BtnFrontBack.h"
#include "camera/CameraParts.h"

namespace cr {

void BtnRotR::start() {
  takeParts(gameObject(), [this] { pushButton(); });
  face = 2;
  hide();
}

void BtnRotR::pushButton() {
  BtnFrontBack& view = app.btnFrontBack;
  view.face -= 1;
  if (view.face < 0) view.face = 3;
  view.adjustParams();
}

}  // namespace cr

/*
 * Each push turns the view one face backwards through BtnFrontBack, which applies it.
 */
#include "camera/BtnRotR.h"

#include "app/App.h"
#include "camera/BtnFrontBack.h"

namespace cr {

void BtnRotR::start() {
  takeParts(gameObject(), [this] { pushButton(); });
  face = 2;
  hide();
}

void BtnRotR::pushButton() {
  app.btnFrontBack.turnFace(-1);
}

}  // namespace cr

/*
 * Stretches an image over the view while shown; hiding shrinks it and starts the sky's fade-in.
 * With a head-mounted display every method returns at once, since start leaves myImage unbound.
 */
#include "narration/ImgHide.h"

#include "app/App.h"
#include "environment/BtnSkybox.h"
#include "shell/IsOculus.h"

namespace cr {

void ImgHide::start() {
  if (app.isOculus.headMounted()) return;
  myImage = gameObject().image();
  show();
}

void ImgHide::show() {
  if (app.isOculus.headMounted()) return;
  myImage.setEnabled(true);
  gameObject().setLocalScale({10000, 10000, 0});
}

void ImgHide::hide() {
  if (app.isOculus.headMounted()) return;
  myImage.setEnabled(false);
  gameObject().setLocalScale({1, 1, 0});
  app.btnSkybox.fadeIn();
}

}  // namespace cr

/*
 * Covers the view by scaling one image up and uncovers it by scaling back. Each method tests for
 * the headset itself, because start then leaves image_ unbound.
 */
#include "narration/IntroCover.h"

#include "components/HeadsetConfig.h"
#include "environment/SkyController.h"

namespace cr {

void IntroCover::start() {
  if (app.headset.headMounted()) return;
  image_ = gameObject().image();
  show();
}

void IntroCover::show() {
  if (app.headset.headMounted()) return;
  image_.setEnabled(true);
  gameObject().setLocalScale({10000, 10000, 0});
}

void IntroCover::hide() {
  if (app.headset.headMounted()) return;
  image_.setEnabled(false);
  gameObject().setLocalScale({1, 1, 0});
  app.sky.fadeIn();
}

}  // namespace cr

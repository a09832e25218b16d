/*
 * Calls the base start() by name to bind the press, then selects the button.
 */
#include "routines/VideoButtons.h"


namespace cr {

void VideoStopButton::start() {
  VideoButton::start();
  app.platform.scene.select(Node(button_.node()));
}

}  // namespace cr

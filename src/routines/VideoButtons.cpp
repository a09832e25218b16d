#include "routines/VideoButtons.h"

#include "routines/RoutineParts.h"

namespace cr {

void VideoStopButton::start() {
  VideoButton::start();
  app.platform.scene.select(Node(button_.node()));
}

}  // namespace cr

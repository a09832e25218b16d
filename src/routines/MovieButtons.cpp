/*
 * Binds the stop button's press, then gives it the scene's selection.
 */
#include "routines/MovieButtons.h"

#include "routines/RoutineParts.h"

namespace cr {

void StopMovie::start() {
  MovieButton::start();
  app.platform.scene.select(Node(myButton.node()));
}

}  // namespace cr

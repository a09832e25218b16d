/*
 * Binds the stop button's press, then makes it the scene's selected control.
 */
#include "routines/MovieButtons.h"

#include "app/App.h"

namespace cr {

void StopMovie::start() {
  MovieButton::start();
  app.platform.scene.select(Node(myButton.node()));
}

}  // namespace cr

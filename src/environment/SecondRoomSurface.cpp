/*
 * Sets its own mesh and that of "room" to the darkened chakra colour; start() must run before
 * changeChakra().
 */
#include "environment/SecondRoomSurface.h"


namespace cr {

void SecondRoomSurface::start() {
  object_ = gameObject();
  renderer_ = object_.drawable();
  roomObject_ = app.platform.scene.find("room");
  roomRenderer_ = roomObject_.drawable();
}

void SecondRoomSurface::changeChakra() {
  renderer_.setColour(modifyChakraColor());
  roomRenderer_.setColour(modifyChakraColor());
}

}  // namespace cr

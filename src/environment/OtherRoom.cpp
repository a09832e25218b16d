/*
 * Colours two meshes directly with the darkened chakra colour; start() must fetch both handles
 * before changeChakra() can reach them.
 */
#include "environment/OtherRoom.h"

#include "environment/EnvironmentParts.h"

namespace cr {

void OtherRoom::start() {
  myObject = gameObject();
  myRenderer = myObject.drawable();
  myRoomObject = app.platform.scene.find("room");
  myRoomRenderer = myRoomObject.drawable();
}

void OtherRoom::changeChakra() {
  myRenderer.setColour(modifyChakraColor());
  myRoomRenderer.setColour(modifyChakraColor());
}

}  // namespace cr

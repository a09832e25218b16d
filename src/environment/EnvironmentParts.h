// The room's parts (the ground cube, the sky, the other room): what a component of this layer may reach,
// over the parts of the layers below.
#pragma once

#include "components/Component.h"

namespace cr {

class RoomCues;
class RoomCube;
class SkyController;
class SecondRoomSurface;

struct EnvironmentParts : FloorParts {
  // Binds every member to the component of that name in the App's storage.
  template <class Storage>
  EnvironmentParts(const FloorParts& floor, Storage& s)
      : FloorParts(floor),
        roomCube(s.roomCube),
        sky(s.sky),
        secondRoom(s.secondRoom),
        roomCues(s.links) {}

  RoomCube& roomCube;
  SkyController& sky;
  SecondRoomSurface& secondRoom;
  const RoomCues& roomCues;  // what the room reads from above
};

using EnvironmentComponent = LayerComponent<EnvironmentParts>;

}  // namespace cr

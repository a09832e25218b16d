// The camera's parts (the camera and its controls): what a component of this layer may reach, over the
// parts of the layers below.
#pragma once

#include "chakra/CycleParts.h"
#include "components/Component.h"

namespace cr {

class CircleCamera;
class BtnFrontBack;
class BtnRotR;
class BtnSit;

struct CameraParts : CycleParts {
  // Binds every member to the component of that name in the App's storage.
  template <class Storage>
  CameraParts(const FloorParts& floor, Storage& s)
      : CycleParts(floor, s),
        circleCamera(s.circleCamera),
        btnFrontBack(s.btnFrontBack),
        btnRotR(s.btnRotR),
        btnSit(s.btnSit) {}

  CircleCamera& circleCamera;
  BtnFrontBack& btnFrontBack;
  BtnRotR& btnRotR;
  BtnSit& btnSit;
};

using CameraComponent = LayerComponent<CameraParts>;

}  // namespace cr

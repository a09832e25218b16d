// The camera's parts (the camera and its controls): what a component of this layer may reach, over the
// parts of the layers below.
#pragma once

#include "chakra/CycleParts.h"
#include "components/Component.h"

namespace cr {

class OrbitCamera;
class ViewingFaceButton;
class RotateViewButton;
class SitStandButton;

struct CameraParts : CycleParts {
  // Binds every member to the component of that name in the App's storage.
  template <class Storage>
  CameraParts(const FloorParts& floor, Storage& s)
      : CycleParts(floor, s),
        camera(s.camera),
        viewingFace(s.viewingFace),
        rotateView(s.rotateView),
        sitStand(s.sitStand) {}

  OrbitCamera& camera;
  ViewingFaceButton& viewingFace;
  RotateViewButton& rotateView;
  SitStandButton& sitStand;
};

using CameraComponent = LayerComponent<CameraParts>;

}  // namespace cr

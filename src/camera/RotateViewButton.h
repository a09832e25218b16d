// The rotate button: steps the viewing face of ViewingFaceButton the other way, 3 -> 2 -> 1 -> 0 -> 3.
// Starts hidden, like the front/back button.
#pragma once

#include "camera/CameraParts.h"
#include "environment/LabelledButton.h"

namespace cr {

class RotateViewButton : public CameraComponent, public LabelledButton {
 public:
  explicit RotateViewButton(CameraParts& app) : CameraComponent(app, "BtnRotR") {}
  void start();
  void update() {}

  void pushButton();
  // show() and hide() come from LabelledButton.


 private:
  int face = 2;  // set at start-up; the face that counts is ViewingFaceButton's
};

}  // namespace cr

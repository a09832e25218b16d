// The rotate button: steps the viewing face of ViewingFaceButton the other way, 3 -> 2 -> 1 -> 0 -> 3.
// Starts hidden, like the front/back button.
#pragma once

#include "app/Component.h"
#include "environment/LabelledButton.h"

namespace cr {

class RotateViewButton : public Component, public LabelledButton {
 public:
  explicit RotateViewButton(App& app) : Component(app, "BtnRotR") {}
  void start();
  void update() {}

  void pushButton();
  // show() and hide() come from LabelledButton.

  int face = 2;  // set at start-up; the face that counts is ViewingFaceButton::face
};

}  // namespace cr

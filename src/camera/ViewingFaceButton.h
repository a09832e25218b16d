// The viewing face, 0..3: from which side the figure is seen (0 front, 2 back, 1 and 3 the sides).
// The chakra markers read it to decide what to show. Its button steps the face 0 -> 1 -> 2 -> 3 -> 0;
// it starts hidden and nothing shows it again, so the face changes through goToFace.
#pragma once

#include "app/Component.h"
#include "environment/LabelledButton.h"

namespace cr {

class ViewingFaceButton : public Component, public LabelledButton {
 public:
  explicit ViewingFaceButton(App& app) : Component(app, "BtnFrontBack") {}
  void start();
  void update() {}

  void pushButton();  // the face after this one; tells the camera to step backwards
  void goToFace(int newFace);
  void adjustParams();  // Chakra::oneIfFromBack follows the face
  void buttonText() {}
  void randomizeIt();  // a random face: the front half the time when one figure is shown
  // show() and hide() come from LabelledButton.

  bool wasPressed = false;  // the camera steps towards smaller angles; it clears this at its goal
  int face = 2;
};

}  // namespace cr

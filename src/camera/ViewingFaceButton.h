// The viewing face, 0..3: from which side the figure is seen (0 front, 2 back, 1 and 3 the sides).
// The chakra markers read it to decide what to show. Its button steps the face 0 -> 1 -> 2 -> 3 -> 0;
// it starts hidden and nothing shows it again, so the face changes through goToFace.
#pragma once

#include "camera/CameraParts.h"
#include "environment/LabelledButton.h"

namespace cr {

// From which side the figure is seen; the numbers are the order the buttons step through.
enum class ViewFace { Front = 0, Side = 1, Back = 2, OtherSide = 3 };

class ViewingFaceButton : public CameraComponent, public LabelledButton {
 public:
  explicit ViewingFaceButton(CameraParts& app) : CameraComponent(app, "BtnFrontBack") {}
  void start();
  void update() {}

  void pushButton();  // the face after this one; tells the camera to step backwards
  void goToFace(ViewFace newFace);
  // `steps` faces on, forwards (+1) or back (-1), round from the last to the first.
  void turnFace(int steps);
  void adjustParams();  // Chakra::oneIfFromBack follows the face
  void buttonText() {}
  void randomizeIt();  // a random face: the front half the time when one figure is shown
  // show() and hide() come from LabelledButton.

  ViewFace viewFace() const { return face; }
  // The button was pressed: the camera steps towards smaller angles and clears this at its goal.
  bool pressed() const { return wasPressed; }
  void clearPress() { wasPressed = false; }

 private:
  bool wasPressed = false;
  ViewFace face = ViewFace::Back;
};

}  // namespace cr

// The viewing face, 0..3: from which side the figure is seen (0 front, 2 back, 1 and 3 the sides).
// The chakra markers read it to decide what to show. Its button steps the face 0 -> 1 -> 2 -> 3 -> 0;
// it starts hidden and nothing shows it again, so the face changes through goToFace.
#pragma once

#include "environment/LabelledButton.h"
#include "platform/Component.h"

namespace cr {

class CentreCycle;
class FigureChoice;
class OrbitCamera;
class PostureChoice;

// From which side the figure is seen; the numbers are the order the buttons step through.
enum class ViewFace { Front = 0, Side = 1, Back = 2, OtherSide = 3 };

class ViewingFaceButton : public Component, public LabelledButton {
 public:
  // The collaborators it works with, bound by the App from its own.
  struct Uses : ComponentSite {
    template <class From>
    explicit Uses(From& s)
        : ComponentSite(s),
          postureChoice(s.postureChoice),
          figureChoice(s.figureChoice),
          cycle(s.cycle),
          camera(s.camera) {}
    PostureChoice& postureChoice;
    FigureChoice& figureChoice;
    CentreCycle& cycle;
    OrbitCamera& camera;
  };

 protected:
  Uses app;

 public:
  explicit ViewingFaceButton(const Uses& app) : Component(app, "BtnFrontBack"), app(app) {}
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

// The rotate button: steps the viewing face of ViewingFaceButton the other way, 3 -> 2 -> 1 -> 0 -> 3.
// Starts hidden, like the front/back button.
#pragma once

#include "environment/LabelledButton.h"
#include "platform/Component.h"

namespace cr {

class ViewingFaceButton;

class RotateViewButton : public Component, public LabelledButton {
 public:
  // The collaborators it works with, bound by the App from its own.
  struct Uses : ComponentSite {
    template <class From>
    explicit Uses(From& s) : ComponentSite(s), viewingFace(s.viewingFace) {}
    ViewingFaceButton& viewingFace;
  };

 protected:
  Uses app;

 public:
  explicit RotateViewButton(const Uses& app) : Component(app, "BtnRotR"), app(app) {}
  void start();
  void update() {}

  void pushButton();
  // show() and hide() come from LabelledButton.


 private:
  int face = 2;  // set at start-up; the face that counts is ViewingFaceButton's
};

}  // namespace cr

// The ten direction buttons, with which the user picks an awareness direction in move mode.
// One class; each button (BtnUp .. BtnOther) differs only in its row of the table: its scene
// object, the chakra number it sets and its normal and highlighted colours.
#pragma once

#include "platform/ChakraCatalogue.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Scene.h"

namespace cr {

class CentreCycle;

class DirectionButton : public Component {
 public:
  // The collaborators it works with, bound by the App from its own.
  struct Uses : ComponentSite {
    template <class From>
    explicit Uses(From& s) : ComponentSite(s), cycle(s.cycle) {}
    CentreCycle& cycle;
  };

 protected:
  Uses app;

 public:
  // `direction` is the button's row in the table (0 up .. 9 other).
  DirectionButton(const Uses& app, int direction)
      : Component(app, kDirectionButtons[direction].className), app(app), direction_(direction) {}

  // Takes the button and the text of its second child, binds the press, starts hidden.
  void start();
  void update() {}
  // Sets the chakra number to this button's direction and moves awareness there.
  void pushButton();
  // Sets only the normal and highlighted colours (the others stay as the scene set them), then
  // makes the button's scene object active.
  void show();
  void hide();
  // Gives the label the current centre's colour. The scene may bind it; nothing calls it.
  void txtColor();

  const DirectionButtonRow& row() const { return kDirectionButtons[direction_]; }

  Button button() const { return button_; }
  Text letter() const { return ovrText_; }  // the text of child 1

 private:
  Button button_;
  Text ovrText_;
  int direction_;
};

}  // namespace cr

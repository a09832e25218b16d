// The ten direction buttons, with which the user picks an awareness direction in move mode.
// One class; each button (BtnUp .. BtnOther) differs only in its row of the table: its scene
// object, the chakra number it sets and its normal and highlighted colours.
#pragma once

#include "app/Component.h"
#include "platform/ChakraCatalogue.h"
#include "platform/Math.h"
#include "platform/Scene.h"

namespace cr {

class DirectionButton : public Component {
 public:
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

  Button button_;
  Text ovrText_;  // the text of child 1

  // `direction` is the button's row in the table (0 up .. 9 other).
  DirectionButton(App& app, int direction)
      : Component(app, kDirectionButtons[direction].className), direction_(direction) {}

 private:
  int direction_;
};

}  // namespace cr

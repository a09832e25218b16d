// The ten direction buttons, with which the user picks an awareness direction in move mode.
// One class; each button (BtnUp .. BtnOther) differs only in its row of the table: its scene
// object, the chakra number it sets and its normal and highlighted colours.
#pragma once

#include "chakra/CycleParts.h"
#include "platform/ChakraCatalogue.h"
#include "platform/Math.h"
#include "platform/Scene.h"

namespace cr {

class DirectionButton : public CycleComponent {
 public:
  // `direction` is the button's row in the table (0 up .. 9 other).
  DirectionButton(CycleParts& app, int direction)
      : CycleComponent(app, kDirectionButtons[direction].className), direction_(direction) {}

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

// The ten direction buttons, with which the user picks an awareness direction in move mode.
// One implementation; each button keeps its class name (BtnUp .. BtnOther) and differs only in its
// row of the table: the chakra number it sets and its normal and highlighted colours.
#pragma once

#include "app/Component.h"
#include "chakra/ChakraCatalogue.h"
#include "platform/Math.h"
#include "platform/Scene.h"

namespace cr {

class BtnDirection : public Component {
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

  Button myButton;
  Text myOvrText;  // the text of child 1

 protected:
  BtnDirection(App& app, int direction)
      : Component(app, kDirectionButtons[direction].className), direction_(direction) {}

 private:
  int direction_;
};

template <int Direction>
class BtnDirectionOf final : public BtnDirection {
 public:
  explicit BtnDirectionOf(App& app) : BtnDirection(app, Direction) {}
};

using BtnUp = BtnDirectionOf<0>;
using BtnDown = BtnDirectionOf<1>;
using BtnFront = BtnDirectionOf<2>;
using BtnBack = BtnDirectionOf<3>;
using BtnRight = BtnDirectionOf<4>;
using BtnLeft = BtnDirectionOf<5>;
using BtnCenter = BtnDirectionOf<6>;
using BtnScatter = BtnDirectionOf<7>;
using BtnSelf = BtnDirectionOf<8>;
using BtnOther = BtnDirectionOf<9>;

}  // namespace cr

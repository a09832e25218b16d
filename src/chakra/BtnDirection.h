// The ten direction buttons, with which the user picks an awareness direction in move mode.
// One implementation; each button keeps its class name (BtnUp .. BtnOther) and differs only in its
// row of the table: the chakra number it sets and its normal and highlighted colours.
#pragma once

#include "chakra/CycleParts.h"
#include "platform/ChakraCatalogue.h"
#include "platform/Math.h"
#include "platform/Scene.h"

namespace cr {

class BtnDirection : public CycleComponent {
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
  BtnDirection(CycleParts& app, int direction)
      : CycleComponent(app, kDirectionButtons[direction].className), direction_(direction) {}

 private:
  int direction_;
};

template <int Direction>
class BtnDirectionOf : public BtnDirection {
 public:
  explicit BtnDirectionOf(CycleParts& app) : BtnDirection(app, Direction) {}
};

class BtnUp final : public BtnDirectionOf<0> {
  using BtnDirectionOf::BtnDirectionOf;
};
class BtnDown final : public BtnDirectionOf<1> {
  using BtnDirectionOf::BtnDirectionOf;
};
class BtnFront final : public BtnDirectionOf<2> {
  using BtnDirectionOf::BtnDirectionOf;
};
class BtnBack final : public BtnDirectionOf<3> {
  using BtnDirectionOf::BtnDirectionOf;
};
class BtnRight final : public BtnDirectionOf<4> {
  using BtnDirectionOf::BtnDirectionOf;
};
class BtnLeft final : public BtnDirectionOf<5> {
  using BtnDirectionOf::BtnDirectionOf;
};
class BtnCenter final : public BtnDirectionOf<6> {
  using BtnDirectionOf::BtnDirectionOf;
};
class BtnScatter final : public BtnDirectionOf<7> {
  using BtnDirectionOf::BtnDirectionOf;
};
class BtnSelf final : public BtnDirectionOf<8> {
  using BtnDirectionOf::BtnDirectionOf;
};
class BtnOther final : public BtnDirectionOf<9> {
  using BtnDirectionOf::BtnDirectionOf;
};

}  // namespace cr

// The room cube: the ground under the figures, the "room" mesh and the room pieces, their turn,
// their colour fade and the centre light. (Colour rules here; the rest grows with the room.)
#pragma once

#include "app/Component.h"
#include "platform/Math.h"

namespace cr {

class CubeGround : public Component {
 public:
  explicit CubeGround(App& app) : Component(app, "CubeGround") {}
  void start() {}
  void update() {}

  void chooseRotation() {}
  void changeRoom() {}
  void changeChakra() {}
  void startTransition() {}

  // Colour rules: each reads the chakra colour (alpha ignored), keeps its working values in
  // myRed/myGreen/myBlue and returns a colour with alpha 1.
  Colour modifyChakraColor2();           // c * 0.5: goal of the ground
  Colour oppositeChakraColor();          // 1 - c: goal of the room mesh
  Colour modifyChakraColor();            // c / 3
  Colour oppositeChakraColorModified();  // (1 - c) * 0.5
  // The room's default goal colours; starts nothing.
  void defaultColors();

  float myRed = 0, myGreen = 0, myBlue = 0;
  Colour colorGoalGround{};
  Colour colorGoalRoom{};
  Colour colorGoalRoomOther{};
};

}  // namespace cr

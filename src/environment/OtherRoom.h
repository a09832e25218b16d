// A second room surface that takes a darkened chakra colour.
#pragma once

#include "app/Component.h"
#include "platform/Math.h"

namespace cr {

class OtherRoom : public Component {
 public:
  explicit OtherRoom(App& app) : Component(app, "OtherRoom") {}
  void start() {}
  void update() {}
  void changeChakra() {}

  Colour modifyChakraColor();  // c / 3

  float myRed = 0, myGreen = 0, myBlue = 0;
};

}  // namespace cr

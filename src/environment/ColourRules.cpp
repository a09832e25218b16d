// The chakra colour rules of the room cube, the sky and the other room. Each is computed in single
// precision in the order written: (1 - c) / 3 divides by 3, it does not multiply by a rounded third.
#include "environment/SkyController.h"
#include "environment/RoomCube.h"
#include "environment/SecondRoomSurface.h"
#include "environment/RoomCues.h"
#include "platform/Colors.h"

namespace cr {

namespace {
// Applies `rule` to the chakra colour's red, green and blue, keeping the results in the owner's
// scratch fields.
template <class Parts, class Rule>
Colour applyRule(const Parts& app, float& r, float& g, float& b, Rule rule) {
  const Colour c = app.roomCues.centreColour();
  r = rule(c.r);
  g = rule(c.g);
  b = rule(c.b);
  return {r, g, b, 1.0f};
}
}  // namespace

Colour RoomCube::modifyChakraColor2() {
  return applyRule(app, red_, green_, blue_, [](float c) { return c * 0.5f; });
}
Colour RoomCube::oppositeChakraColor() {
  return applyRule(app, red_, green_, blue_, [](float c) { return 1.0f - c; });
}
Colour RoomCube::modifyChakraColor() {
  return applyRule(app, red_, green_, blue_, [](float c) { return c / 3.0f; });
}
Colour RoomCube::oppositeChakraColorModified() {
  return applyRule(app, red_, green_, blue_, [](float c) { return (1.0f - c) * 0.5f; });
}
void RoomCube::defaultColors() {
  colorGoalGround = Colors::ColorBrown;
  colorGoalRoom = Colors::ColorWhite;
  colorGoalRoomOther = Colors::ColorBlack;
}

Colour SkyController::modifyChakraColor() {
  return applyRule(app, red_, green_, blue_, [](float c) { return (1.0f - c) / 3.0f; });
}
Colour SkyController::oppositeChakraColor() {
  return applyRule(app, red_, green_, blue_, [](float c) { return 1.0f - c; });
}

Colour SecondRoomSurface::modifyChakraColor() {
  return applyRule(app, red_, green_, blue_, [](float c) { return c / 3.0f; });
}

}  // namespace cr

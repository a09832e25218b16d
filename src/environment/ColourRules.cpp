// The chakra colour rules of the room cube, the sky and the other room. Each is computed in single
// precision in the order written: (1 - c) / 3 divides by 3, it does not multiply by a rounded third.
#include "app/App.h"
#include "chakra/Chakra.h"
#include "environment/BtnSkybox.h"
#include "environment/CubeGround.h"
#include "environment/OtherRoom.h"
#include "platform/Colors.h"

namespace cr {

namespace {
// Applies `rule` to the chakra colour's red, green and blue, keeping the results in the owner's
// scratch fields.
template <class Rule>
Colour applyRule(const App& app, float& r, float& g, float& b, Rule rule) {
  const Colour c = app.chakra.colour();
  r = rule(c.r);
  g = rule(c.g);
  b = rule(c.b);
  return {r, g, b, 1.0f};
}
}  // namespace

Colour CubeGround::modifyChakraColor2() {
  return applyRule(app, myRed, myGreen, myBlue, [](float c) { return c * 0.5f; });
}
Colour CubeGround::oppositeChakraColor() {
  return applyRule(app, myRed, myGreen, myBlue, [](float c) { return 1.0f - c; });
}
Colour CubeGround::modifyChakraColor() {
  return applyRule(app, myRed, myGreen, myBlue, [](float c) { return c / 3.0f; });
}
Colour CubeGround::oppositeChakraColorModified() {
  return applyRule(app, myRed, myGreen, myBlue, [](float c) { return (1.0f - c) * 0.5f; });
}
void CubeGround::defaultColors() {
  colorGoalGround = Colors::ColorBrown;
  colorGoalRoom = Colors::ColorWhite;
  colorGoalRoomOther = Colors::ColorBlack;
}

Colour BtnSkybox::modifyChakraColor() {
  return applyRule(app, myRed, myGreen, myBlue, [](float c) { return (1.0f - c) / 3.0f; });
}
Colour BtnSkybox::oppositeChakraColor() {
  return applyRule(app, myRed, myGreen, myBlue, [](float c) { return 1.0f - c; });
}

Colour OtherRoom::modifyChakraColor() {
  return applyRule(app, myRed, myGreen, myBlue, [](float c) { return c / 3.0f; });
}

}  // namespace cr

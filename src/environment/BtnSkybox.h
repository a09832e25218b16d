// The sky: eight sky materials, a random one per centre, its fade-in and its tint.
// (Colour rules here; the rest grows with the sky.)
#pragma once

#include "app/Component.h"
#include "platform/Math.h"

namespace cr {

class BtnSkybox : public Component {
 public:
  explicit BtnSkybox(App& app) : Component(app, "BtnSkybox") {}
  void start() {}
  void update() {}

  void randomizeIt() {}
  void changeTint(Colour) {}
  void changeTintPartial(Colour) {}
  void resetSkyboxColor() {}
  void show() {}
  void hide() {}

  Colour modifyChakraColor();   // (1 - c) / 3
  Colour oppositeChakraColor(); // 1 - c

  float myRed = 0, myGreen = 0, myBlue = 0;
  static constexpr int numTransSteps = 100;  // frames of every fade and glide of the environment
  static constexpr float stepSize = 0.05f;   // share of the remaining distance covered per frame
};

}  // namespace cr

// A warm point light that circles the scene on a tilted ellipse, driven by the game time.
#pragma once

#include "platform/Component.h"
#include "platform/Scene.h"

namespace cr {

class CentreCycle;
class DirectionInput;
class MainFigureDriver;

class CirclingLight : public Component {
 public:
  // The collaborators it works with, bound by the App from its own.
  struct Uses : ComponentSite {
    template <class From>
    explicit Uses(From& s)
        : ComponentSite(s),
          mainFigure(s.mainFigure),
          directionInput(s.directionInput),
          cycle(s.cycle) {}
    MainFigureDriver& mainFigure;
    DirectionInput& directionInput;
    CentreCycle& cycle;
  };

 protected:
  Uses app;

 public:
  explicit CirclingLight(const Uses& app) : Component(app, "ChakraLight"), app(app) {}

  // Intensity 1.2, range 0.45, colour (1, 0.9, 0.7).
  void start();
  // Orbits while isOrbiting: at game time 0 it stands at (xScale, 0, 0).
  void update();
  // Puts the light at figure A's hips, raised to the current chakra number's body place and lit by
  // the position in the period. The scene may bind it; nothing in the program calls it.
  void changeChakra();

  Light light() const { return light_; }

 private:
  Light light_;
  float timeScaleForAngle = 1;                  // radians per second of game time
  float rotDir = 1;                             // 1 or -1
  float xScale = 0.5f, yScale = 2, zScale = 1;  // half-axes of the orbit
  float xPos = 0, yPos = 0, zPos = 0;
  bool isOrbiting = true;
};

}  // namespace cr

// The App owns the platform services, the scene and one instance of every component. Components
// reach each other through it (`app.explain.sayFollow(n)`); there are no globals.
#pragma once

#include "app/AppConfig.h"
#include "platform/Platform.h"

// ---- chakra cycle ----
#include "chakra/Chakra.h"
#include "chakra/Chakrab.h"
// ---- narration ----
#include "narration/BtnIntro.h"
#include "narration/Explain.h"
// ---- routines ----
#include "routines/BtnRoutine.h"
// ---- figures and postures ----
#include "figures/Act.h"
#include "figures/BtnAct.h"
#include "figures/DdownPosture.h"
#include "figures/Default0Change.h"
// ---- environment ----
#include "environment/BtnSkybox.h"
#include "environment/Colors.h"
#include "environment/CubeGround.h"
#include "environment/OtherRoom.h"
// ---- camera ----
#include "camera/CircleCamera.h"
// ---- shell ----
#include "shell/BtnPause.h"
#include "shell/BtnRestart.h"
#include "shell/IsOculus.h"

namespace cr {

class App {
 public:
  explicit App(const AppConfig& config);
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  // Runs every component's start-up step once, in the order their calls into each other need.
  void start();
  // One frame: time, then every component's per-frame step in a fixed order, then the animators
  // (with their state hooks), then audio. Input for the frame must be fed between beginFrame and
  // step (the runner and the runtime do that); frame() does both with no input.
  void beginFrame(float unscaledSeconds);
  void step();
  void frame(float unscaledSeconds) {
    beginFrame(unscaledSeconds);
    step();
  }

  const AppConfig config;
  Platform platform;

 private:
  // Builds the scene before any component looks up its scene object.
  struct SceneBuilt {
    SceneBuilt(Platform& p, const AppConfig& c);
  } sceneBuilt_;

 public:
  // One member per component, in no particular order (start() and step() fix the order).
  // ---- shell (build configuration first: the cycle reads it) ----
  IsOculus isOculus{*this};
  BtnPause btnPause{*this};
  BtnRestart btnRestart{*this};
  // ---- figures and postures ----
  Act act{*this};
  Default0Change default0Change{*this};
  DdownPosture ddownPosture{*this};
  BtnAct btnAct{*this};
  // ---- environment ----
  CubeGround cubeGround{*this};
  BtnSkybox btnSkybox{*this};
  OtherRoom otherRoom{*this};
  // ---- camera ----
  CircleCamera circleCamera{*this};
  // ---- narration ----
  Explain explain{*this};
  BtnIntro btnIntro{*this};
  // ---- routines ----
  BtnRoutine btnRoutine{*this};
  // ---- chakra cycle ----
  Chakra chakra{*this};
  Chakrab chakrab{*this};
};

}  // namespace cr

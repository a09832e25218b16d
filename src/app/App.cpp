#include "app/App.h"

#include "scene/BuildScene.h"

namespace cr {

App::SceneBuilt::SceneBuilt(Platform& p, const AppConfig& c) {
  p.random.seed(c.seed);
  p.services.platform = c.platform;
  p.services.screenWidth = c.screenWidth;
  p.services.screenHeight = c.screenHeight;
  p.services.safeArea = {0, 0, static_cast<float>(c.screenWidth), static_cast<float>(c.screenHeight)};
  p.resources.setRoot(c.assetsDir);
  buildScene(p, c);
  for (const std::string& name : c.withoutNodes)
    if (Node n = p.scene.find(name)) n.data()->name = "(left out) " + name;
}

App::App(const AppConfig& c) : config(c), sceneBuilt_(platform, config) {}

void App::start() {
  // 1. Build configuration and platform adaptation: the chakra cycle reads IsOculus.numOthers.
  isOculus.start();
  // 2. Figure drivers, before anything asks where a centre lies on a body.
  act.start();
  default0Change.start();
  // 3. Environment and camera take their scene objects before the first centre choice.
  cubeGround.start();
  btnSkybox.start();
  otherRoom.start();
  circleCamera.start();
  // 4. Narration (audio sources, texts) before the cycle names a centre.
  explain.start();
  btnIntro.start();
  // 5. The chakra cycle picks the first centre and sets the scene to it.
  chakra.start();
  chakrab.start();
  // 6. Controls bind their presses and hide themselves.
  ddownPosture.start();
  btnAct.start();
  btnRoutine.start();
  btnPause.start();
  btnRestart.start();
}

void App::beginFrame(float unscaledSeconds) {
  platform.time.beginFrame(unscaledSeconds);
  platform.trace.setClock(platform.time.time(), platform.time.unscaledTime(), platform.time.frameCount());
}

void App::step() {
  // Per-frame steps, in one fixed order.
  isOculus.update();
  default0Change.update();
  chakra.update();
  chakrab.update();
  cubeGround.update();
  btnSkybox.update();
  otherRoom.update();
  circleCamera.update();
  explain.update();
  btnRoutine.update();
  btnPause.update();

  // The animators step with the scaled frame time, calling their state hooks.
  const float dt = platform.time.deltaTime();
  for (NodeData* n : platform.scene.animatorNodes())
    if (Node(n).activeInHierarchy()) n->animator->update(dt);

  // Audio runs in real time, whatever the time scale.
  platform.scene.advanceAudio(platform.time.unscaledDeltaTime());
  platform.input.endFrame();
}

}  // namespace cr

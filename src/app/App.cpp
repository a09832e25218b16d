#include "app/App.h"

#include "scene/BuildScene.h"

namespace cr {

App::SceneBuilt::SceneBuilt(Platform& p, const AppConfig& c) {
  p.random.seed(c.seed);
  p.services.platform = c.platform;
  p.services.setScreen(c.screenWidth, c.screenHeight);
  p.resources.setRoot(c.assetsDir);
  buildScene(p, c);
  for (const std::string& name : c.withoutNodes)
    if (Node n = p.scene.find(name)) n.data()->name = "(left out) " + name;
}

App::App(const AppConfig& c) : config(c), sceneBuilt_(platform, config) {}

void App::start() {
  // The order satisfies the calls that start-up steps make into each other: the chakra cycle's
  // start-up chooses the first centre through the room cube, the sky, the camera's goal height,
  // figure A, the glyphs, the information panel and the narration, so all of those take their
  // scene objects first; the camera's start-up places the rig and re-places the four chakra
  // markers, so it comes after the markers; the figure drivers start before the figure choice.
  //
  // 1. The build configuration (IsOculus) is set when the App is built: the chakra cycle's
  // start-up reads IsOculus.numOthers.
  // 2. Figure drivers, before anything asks where a centre lies on a body.
  act.start();
  default0Change.start();
  default0bChange.start();
  // 3. The environment takes its scene objects before the first centre choice (the camera's
  // goal height only needs figure A, so the camera itself can wait for the markers).
  cubeGround.start();
  btnSkybox.start();
  otherRoom.start();
  // 4. Narration (audio sources, texts) before the cycle names a centre.
  explain.start();
  btnIntro.start();
  btnSound.start();
  explainSD.start();
  togMusic.start();
  togVoice.start();
  noteSource.start();
  voiceSource.start();
  btnIntroClose.start();
  btnIntroDescrClose.start();
  btnInstructions.start();
  btnNext.start();
  imgHide.start();  // the cover is up from the first frame
  txtIntro.start();
  txtIntroBg.start();
  whiteBG.start();
  btnExplain.start();
  // 5. The chakra cycle picks the first centre and sets the scene to it: the glyphs, the panel
  // parts and the direction buttons take their scene objects first (the cycle shows the glyphs,
  // fills and hides the panel and hides the buttons); the markers then place themselves once.
  chakraGlyph.start();
  chakraGlyphb.start();
  textChakraL.start();
  textChakraLShadow.start();
  spriteCrystal.start();
  textChakraR.start();
  textChakraRShadow.start();
  spriteElement.start();
  btnUp.start();
  btnDown.start();
  btnFront.start();
  btnBack.start();
  btnRight.start();
  btnLeft.start();
  btnCenter.start();
  btnScatter.start();
  btnSelf.start();
  btnOther.start();
  chakra.start();
  chakrab.start();
  chakraSpriteL.start();
  chakraSpriteLb.start();
  chakraLight.start();
  // The camera asks for 60 frames per second and a vertical-sync count of 3, stands the rig at
  // angle 180 and re-places the markers, which now have their objects.
  circleCamera.start();
  // 6. Controls bind their presses and hide themselves.
  btnC0.start();
  btnC1.start();
  btnC2.start();
  btnC3.start();
  btnC4.start();
  btnC5.start();
  btnC6.start();
  btnC7.start();
  btnCTour.start();
  btnCTourL.start();
  ddownPosture.start();
  btnAct.start();
  btnYoga.start();
  btnTaiChi.start();
  btnQiGong.start();
  btnWalkBk.start();
  btnWalk.start();
  btnStand.start();
  btnActSit.start();
  btnPray.start();
  btnActRand.start();
  btnLie.start();
  // The figure choice after the figure drivers: its first choice moves figure A and reads both.
  ddownAvatar.start();
  btnPerson.start();
  btnGender.start();
  seat.start();
  seatb.start();
  box.start();
  sreToggle.start();
  vectorChange.start();
  // 7. The routines and the shell. Their start-ups only take their own objects, bind presses and
  // put things away (the routine button, the timer options panel, pause, restart, the quick
  // modes, the exit-or-resume panel; the options menu closes, which hides the sky button, so the
  // sky has started). The routine dropdown's start-up sets the routine's exercise to 0.
  btnRoutine.start();
  ddownRoutine.start();
  ddownHours.start();
  ddownMins.start();
  btnStartRoutine.start();
  btnRtnCancel.start();
  btnStartFlow.start();
  btnYes.start();
  btnNo.start();
  startMovie.start();
  stopMovie.start();
  btnSleepTimer.start();
  btnGuidedRoutine.start();
  btnPause.start();
  btnRestart.start();
  btnStart.start();
  btnStartGuided.start();
  btnStartHide.start();
  btnQuickstart.start();
  btnQuickCalm.start();
  btnResume.start();
  btnExit.start();
  btnMacQuit.start();
  btnOptions.start();
  optionsMenuScroll.start();
  exitResumeCode.start();
  contextMenuCode.start();
  safeArea.start();
  // After the direction input's start-up: tilt input is turned off here, on every platform.
  rules.start();
  btnFrontBack.start();
  btnRotR.start();
  btnSit.start();
}

void App::beginFrame(float unscaledSeconds) {
  platform.time.beginFrame(unscaledSeconds);
  platform.trace.setClock(platform.time.time(), platform.time.unscaledTime(), platform.time.frameCount());
}

void App::step() {
  // Per-frame steps, in one fixed order.
  default0Change.update();
  default0bChange.update();
  // The seats and the box follow the hips just sampled.
  seat.update();
  seatb.update();
  box.update();
  // The routine counter looks at the cycle timer just before and just after the cycle's step,
  // so that it sees each period end exactly once.
  routineCycleCounter.beforeCycle();
  chakra.update();
  routineCycleCounter.update();
  chakrab.update();
  chakraSpriteL.update();
  chakraSpriteLb.update();
  chakraGlyph.update();
  chakraGlyphb.update();
  chakraLight.update();
  cubeGround.update();
  btnSkybox.update();
  otherRoom.update();
  circleCamera.update();
  explain.update();
  btnIntro.update();
  explainSD.update();
  btnRoutine.update();
  // Shell: the menu key, the safe area and, on the television box, the selection keepers.
  // The options menu first: showing it selects the posture dropdown, and the exit-or-resume panel,
  // called up by the same key, must end the frame holding the selection.
  contextMenuCode.update();
  exitResumeCode.update();
  safeArea.update();
  optionsMenuScroll.update();
  ps4TouchPadFix.update();
  // Last: the first-frames block sets the cycle up after its step in the third frame, so the
  // introduction opens in the fourth.
  vectorChange.update();

  // The animators step with the scaled frame time, calling their state hooks.
  const float dt = platform.time.deltaTime();
  for (NodeData* n : platform.scene.animatorNodes())
    if (Node(n).activeInHierarchy()) n->animator->update(dt);

  // Audio runs in real time, whatever the time scale.
  platform.scene.advanceAudio(platform.time.unscaledDeltaTime());
  platform.input.endFrame();
}

}  // namespace cr

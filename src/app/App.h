// The App owns the platform services, the scene and one instance of every component. Components
// reach each other through it (`app.explain.sayFollow(n)`); there are no globals.
#pragma once

#include "app/AppConfig.h"
#include "platform/Platform.h"

// ---- chakra cycle ----
#include "chakra/BtnChakra.h"
#include "chakra/BtnDirection.h"
#include "chakra/Chakra.h"
#include "chakra/ChakraGlyph.h"
#include "chakra/ChakraLight.h"
#include "chakra/ChakraPanel.h"
#include "chakra/ChakraSpriteL.h"
#include "chakra/Chakrab.h"
// ---- narration ----
#include "narration/BtnExplain.h"
#include "narration/BtnInstructions.h"
#include "narration/BtnIntro.h"
#include "narration/BtnIntroClose.h"
#include "narration/BtnIntroDescrClose.h"
#include "narration/BtnNext.h"
#include "narration/BtnSound.h"
#include "narration/Explain.h"
#include "narration/ExplainSD.h"
#include "narration/ImgHide.h"
#include "narration/TogMusic.h"
#include "narration/TogVoice.h"
#include "narration/TxtIntro.h"
#include "narration/TxtIntroBg.h"
#include "narration/WhiteBG.h"
#include "narration/myNoteSource.h"
#include "narration/myVoiceSource.h"
// ---- routines ----
#include "routines/BtnRoutine.h"
#include "routines/BtnRtnCancel.h"
#include "routines/BtnStartRoutine.h"
#include "routines/DdownRoutine.h"
#include "routines/FlowButtons.h"
#include "routines/MovieButtons.h"
#include "routines/OptionsMenuEntries.h"
#include "routines/RoutineCycleCounter.h"
#include "routines/RoutineDropdown.h"
#include "routines/myBehindVideoPlane.h"
// ---- figures and postures ----
#include "figures/Act.h"
#include "figures/ActivityButton.h"
#include "figures/Box.h"
#include "figures/BtnAct.h"
#include "figures/BtnGender.h"
#include "figures/BtnPerson.h"
#include "figures/DdownAvatar.h"
#include "figures/DdownPosture.h"
#include "figures/Default0Change.h"
#include "figures/Default0bChange.h"
#include "figures/Seat.h"
#include "figures/SreToggle.h"
#include "figures/VectorChange.h"
// ---- environment ----
#include "environment/BtnSkybox.h"
#include "environment/Colors.h"
#include "environment/CubeGround.h"
#include "environment/OtherRoom.h"
// ---- camera ----
#include "camera/BtnFrontBack.h"
#include "camera/BtnRotR.h"
#include "camera/BtnSit.h"
#include "camera/CircleCamera.h"
// ---- shell ----
#include "shell/BtnExit.h"
#include "shell/BtnMacQuit.h"
#include "shell/BtnOptions.h"
#include "shell/BtnPause.h"
#include "shell/BtnQuickCalm.h"
#include "shell/BtnQuickstart.h"
#include "shell/BtnRestart.h"
#include "shell/BtnResume.h"
#include "shell/BtnStart.h"
#include "shell/BtnStartGuided.h"
#include "shell/BtnStartHide.h"
#include "shell/IsOculus.h"
#include "shell/PS4TouchPadBugFix.h"
#include "shell/PS4TouchPadFix.h"
#include "shell/Rules.h"
#include "shell/SafeArea.h"
#include "shell/ScrollRectAutoScroll.h"
#include "shell/contextMenuCode.h"
#include "shell/exitResumeCode.h"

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
  BtnStart btnStart{*this};
  BtnStartGuided btnStartGuided{*this};
  BtnStartHide btnStartHide{*this};
  BtnQuickstart btnQuickstart{*this};
  BtnQuickCalm btnQuickCalm{*this};
  BtnResume btnResume{*this};
  BtnOptions btnOptions{*this};
  BtnExit btnExit{*this};
  cr::exitResumeCode exitResumeCode{*this};
  cr::contextMenuCode contextMenuCode{*this};
  BtnMacQuit btnMacQuit{*this};
  Rules rules{*this};
  SafeArea safeArea{*this};
  PS4TouchPadFix ps4TouchPadFix{*this};
  PS4TouchPadBugFix ps4TouchPadBugFix{*this};
  ScrollRectAutoScroll optionsMenuScroll{*this, "OptionsMenu"};  // the options menu's entries
  // ---- figures and postures ----
  Act act{*this};
  Default0Change default0Change{*this};
  DdownPosture ddownPosture{*this};
  BtnAct btnAct{*this};
  Default0bChange default0bChange{*this};
  DdownAvatar ddownAvatar{*this};
  BtnPerson btnPerson{*this};
  VectorChange vectorChange{*this};
  BtnGender btnGender{*this};
  BtnYoga btnYoga{*this};
  BtnTaiChi btnTaiChi{*this};
  BtnQiGong btnQiGong{*this};
  BtnWalkBk btnWalkBk{*this};
  BtnWalk btnWalk{*this};
  BtnStand btnStand{*this};
  BtnActSit btnActSit{*this};
  BtnPray btnPray{*this};
  BtnActRand btnActRand{*this};
  BtnLie btnLie{*this};
  Seat seat{*this};
  Seatb seatb{*this};
  Box box{*this};
  SreToggle sreToggle{*this};
  // ---- environment ----
  CubeGround cubeGround{*this};
  BtnSkybox btnSkybox{*this};
  OtherRoom otherRoom{*this};
  // ---- camera ----
  CircleCamera circleCamera{*this};
  BtnFrontBack btnFrontBack{*this};
  BtnRotR btnRotR{*this};
  BtnSit btnSit{*this};
  // ---- narration ----
  Explain explain{*this};
  BtnIntro btnIntro{*this};
  BtnSound btnSound{*this};
  ExplainSD explainSD{*this};
  TogMusic togMusic{*this};
  TogVoice togVoice{*this};
  myNoteSource noteSource{*this};
  myVoiceSource voiceSource{*this};
  BtnIntroClose btnIntroClose{*this};
  BtnIntroDescrClose btnIntroDescrClose{*this};
  BtnInstructions btnInstructions{*this};
  BtnNext btnNext{*this};
  ImgHide imgHide{*this};
  TxtIntro txtIntro{*this};
  TxtIntroBg txtIntroBg{*this};
  WhiteBG whiteBG{*this};
  BtnExplain btnExplain{*this};
  // ---- routines ----
  BtnRoutine btnRoutine{*this};
  DdownRoutine ddownRoutine{*this};
  DdownHours ddownHours{*this};
  DdownMins ddownMins{*this};
  BtnStartRoutine btnStartRoutine{*this};
  BtnRtnCancel btnRtnCancel{*this};
  BtnStartFlow btnStartFlow{*this};
  BtnYes btnYes{*this};
  BtnNo btnNo{*this};
  StartMovie startMovie{*this};
  StopMovie stopMovie{*this};
  cr::myBehindVideoPlane myBehindVideoPlane{*this};
  BtnSleepTimer btnSleepTimer{*this};
  BtnGuidedRoutine btnGuidedRoutine{*this};
  RoutineCycleCounter routineCycleCounter{*this};
  // ---- chakra cycle ----
  Chakra chakra{*this};
  Chakrab chakrab{*this};
  ChakraSpriteL chakraSpriteL{*this};
  ChakraSpriteLb chakraSpriteLb{*this};
  ChakraGlyph chakraGlyph{*this};
  ChakraGlyphb chakraGlyphb{*this};
  ChakraLight chakraLight{*this};
  TextChakraL textChakraL{*this};
  TextChakraLShadow textChakraLShadow{*this};
  SpriteCrystal spriteCrystal{*this};
  TextChakraR textChakraR{*this};
  TextChakraRShadow textChakraRShadow{*this};
  SpriteElement spriteElement{*this};
  BtnUp btnUp{*this};
  BtnDown btnDown{*this};
  BtnFront btnFront{*this};
  BtnBack btnBack{*this};
  BtnRight btnRight{*this};
  BtnLeft btnLeft{*this};
  BtnCenter btnCenter{*this};
  BtnScatter btnScatter{*this};
  BtnSelf btnSelf{*this};
  BtnOther btnOther{*this};
  BtnC0 btnC0{*this};
  BtnC1 btnC1{*this};
  BtnC2 btnC2{*this};
  BtnC3 btnC3{*this};
  BtnC4 btnC4{*this};
  BtnC5 btnC5{*this};
  BtnC6 btnC6{*this};
  BtnC7 btnC7{*this};
  BtnCTour btnCTour{*this};
  BtnCTourL btnCTourL{*this};
};

}  // namespace cr

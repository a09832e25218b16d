#include "app/LayerLinks.h"

#include "camera/BtnFrontBack.h"
#include "camera/CircleCamera.h"
#include "chakra/Chakra.h"
#include "chakra/ChakraGlyph.h"
#include "chakra/Chakrab.h"
#include "narration/BtnIntro.h"
#include "narration/BtnSound.h"
#include "narration/Explain.h"
#include "routines/BtnRoutine.h"
#include "shell/BtnOptions.h"
#include "shell/BtnPause.h"
#include "shell/BtnQuickCalm.h"
#include "shell/BtnQuickstart.h"
#include "shell/BtnRestart.h"
#include "shell/Remembered.h"
#include "shell/ShellParts.h"

namespace cr {

int LayerLinks::centre() const { return app.chakra.centerNum; }
Colour LayerLinks::centreColour() const { return app.chakra.chakraColor; }
float LayerLinks::periodLeftSeconds() const { return app.chakra.timeLeft; }
bool LayerLinks::paused() const { return app.btnPause.isPaused; }

void LayerLinks::showCentreGlyph(bool figureB, bool shown) {
  CentreGlyph& glyph = figureB ? static_cast<CentreGlyph&>(app.chakraGlyphb) : app.chakraGlyph;
  if (shown)
    glyph.show();
  else
    glyph.hide();
}
void LayerLinks::setMarkerSides(int figureA, int figureB) {
  app.chakra.oneIfMale = figureA;
  app.chakrab.oneIfMale = figureB;
}
void LayerLinks::hideSecondMarker() { app.chakrab.hide(); }
void LayerLinks::voiceForBothFigures() { app.explain.useFemaleVoiceThisTime = false; }
void LayerLinks::figuresChanged() { app.circleCamera.checkParams(); }
void LayerLinks::sayActivityIntro() {
  app.explain.pleaseSay(app.explain.myIntroAct, app.explain.myIntroActM);
}
void LayerLinks::setExtraGuidance(bool on) { app.btnSound.soundOn = on; }
int LayerLinks::centreStep() const { return app.chakra.deltaChakra; }
void LayerLinks::setCentreStep(int step) { app.chakra.deltaChakra = step; }
void LayerLinks::shortenDelayTime() { app.chakra.shortenDelayTime(); }
void LayerLinks::hideMoveButtons() { app.chakra.hideMoveButtons(); }
void LayerLinks::focusCamera() { app.circleCamera.Focus(); }

void LayerLinks::postureChanging(bool cutNarration) {
  Explain& explain = app.explain;
  explain.stillSayingPoseNames = true;
  explain.poseSaid = false;
  app.chakra.qiGongRotated = false;
  if (cutNarration) {  // random changes let the narration run
    explain.stopSound();
    explain.showText("");
  }
}
bool LayerLinks::introductionAfresh() const {
  return !app.btnOptions.optionsChanged || app.btnRestart.restartPressed;
}
void LayerLinks::restartTaken() { app.btnRestart.restartPressed = false; }
void LayerLinks::introductionChosen() {
  Chakra& chakra = app.chakra;
  app.explain.showPanels = true;
  chakra.doingTour = false;
  chakra.deltaChakra = 0;
  chakra.chakraNum = -2;
  chakra.hideMoveButtons();
  chakra.hideOptionButtons();
}
void LayerLinks::introductionOpens() {
  Chakra& chakra = app.chakra;
  Explain& explain = app.explain;
  explain.showText("");
  chakra.chakraMode = 3;
  chakra.chakrasLeftThisMode = 2;
  chakra.timeLeft = 0;
  explain.pleaseSay(explain.myInstr, explain.myInstr);
}
void LayerLinks::poseCountReset() { app.explain.numTimesPoseSaid = 0; }
void LayerLinks::announceExercise(int posture) { app.explain.explainExercise(posture); }

bool LayerLinks::introSaying() const { return app.explain.sayingIntro; }
bool LayerLinks::introPanelOpen() const { return app.btnIntro.panelOpen; }
bool LayerLinks::poseSaid() const { return app.explain.poseSaid; }
void LayerLinks::chooseQuestion() { app.explain.chooseQuestion(); }
void LayerLinks::sayFollow(int direction) { app.explain.sayFollow(direction); }
void LayerLinks::sayMove() { app.explain.sayMove(); }
void LayerLinks::saySway() { app.explain.saySway(); }
void LayerLinks::sayCenter(int centre) { app.explain.sayCenter(centre); }
void LayerLinks::startIntro() { app.explain.startIntro(); }
void LayerLinks::stopIntro() { app.explain.stopIntro(); }
void LayerLinks::closeIntroduction() {
  app.explain.showPanels = false;
  app.explain.stopIntro();
}
void LayerLinks::centreTextIfAppropriate() { app.explain.chakraTextIfAppropriate(); }
void LayerLinks::exerciseMantra() { app.explain.exerciseMantra(); }
void LayerLinks::playEnvSound() { app.explain.playEnvSound(); }
void LayerLinks::showSoundButton(bool shown) {
  if (shown) {
    app.btnSound.showState();
    app.btnSound.show();
  } else {
    app.btnSound.hide();
  }
}
bool LayerLinks::routineIntro() const { return app.btnRoutine.doingRoutineIntro; }
bool LayerLinks::routineRunning() const { return app.btnRoutine.doingRoutine; }
bool LayerLinks::flowRunning() const { return app.btnRoutine.doingFlow; }
void LayerLinks::doRoutineExercise() { app.btnRoutine.doRoutineExercise(); }
void LayerLinks::doNextExercise() { app.btnRoutine.doNextExercise(); }
void LayerLinks::setCameraGoalHeight() { app.circleCamera.setNewCameraGoalHeight(); }
int LayerLinks::cameraAngle() const { return app.circleCamera.currentAngle; }
float LayerLinks::cameraGoalAngle() const { return app.circleCamera.goalAngle; }
bool LayerLinks::grassView() const { return app.circleCamera.isGrassView; }
int LayerLinks::viewingFace() const { return app.btnFrontBack.face; }
void LayerLinks::pushRestart() { app.btnRestart.pushButton(); }
void LayerLinks::showOptionsCard(bool shown) { app.btnOptions.myCard.setActive(shown); }
bool LayerLinks::motionHeld() const { return app.btnOptions.motionHeld(); }

void LayerLinks::stopQuickstartIfOpen() {
  if (app.btnQuickstart.panelOpen) app.btnQuickstart.stopQuickstart();
}
void LayerLinks::resumePractice() { app.btnPause.resume(); }
void LayerLinks::showPause(bool shown) {
  if (shown)
    app.btnPause.show();
  else
    app.btnPause.hide();
}
void LayerLinks::showQuickModes(bool shown) {
  if (shown) {
    app.btnQuickstart.show();
    app.btnQuickCalm.show();
  } else {
    app.btnQuickstart.hide();
    app.btnQuickCalm.hide();
  }
}
void LayerLinks::showRestart(bool shown) {
  if (shown)
    app.btnRestart.show();
  else
    app.btnRestart.hide();
}
void LayerLinks::practiceBegins() { takeUpRemembered(app); }
bool LayerLinks::timerMode() const { return app.btnRoutine.doingTimer; }
int LayerLinks::routineExercise() const { return app.btnRoutine.routineExercise; }

}  // namespace cr

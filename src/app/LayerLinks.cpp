/*
 * Forwards calls made through the cue interfaces to the components held in AppParts. The object
 * keeps nothing but the reference `app`, so a query reads the component's state at the moment of
 * the call, and a request takes effect there at once. That reference is bound before the parts
 * exist, so no method may be called until the components are built. Where a method makes several
 * calls, it joins steps on the cycle, the narrator or a button that the asking layer sees as one
 * event.
 */
#include "app/LayerLinks.h"

#include "app/AppParts.h"
#include "camera/OrbitCamera.h"
#include "camera/ViewingFaceButton.h"
#include "chakra/CentreCycle.h"
#include "chakra/CentreGlyph.h"
#include "chakra/PartnerMarker.h"
#include "narration/IntroDescription.h"
#include "narration/Narrator.h"
#include "narration/SoundButton.h"
#include "routines/RoutineRunner.h"
#include "shell/OptionsButton.h"
#include "shell/PauseButton.h"
#include "shell/QuickCalmButton.h"
#include "shell/QuickStartButton.h"
#include "shell/Remembered.h"
#include "shell/RestartButton.h"

namespace cr {

namespace {
// Shows or hides a part that has both verbs, as the flag says.
template <class Part>
void setShown(Part& part, bool shown) {
  if (shown)
    part.show();
  else
    part.hide();
}
}  // namespace

int LayerLinks::centre() const { return app.cycle.centre(); }
Colour LayerLinks::centreColour() const { return app.cycle.colour(); }
float LayerLinks::periodLeftSeconds() const { return app.cycle.secondsLeft(); }
bool LayerLinks::paused() const { return app.pause.paused(); }

void LayerLinks::showCentreGlyph(bool figureB, bool shown) {
  // The cast is to a reference, so no glyph is copied, and both arms of the choice have the type
  // CentreGlyph.
  setShown(figureB ? static_cast<CentreGlyph&>(app.partnerGlyph) : app.mainGlyph, shown);
}
// 1 stands for male on both sides; any other number passes false. Figure A's marker belongs to the
// cycle, figure B's is a part of its own.
void LayerLinks::setMarkerSides(int figureA, int figureB) {
  app.cycle.setFigureMale(figureA == 1);
  app.partnerMarker.setFigureMale(figureB == 1);
}
void LayerLinks::hideSecondMarker() { app.partnerMarker.hide(); }
void LayerLinks::voiceForBothFigures() { app.narrator.setFemaleVoiceNext(false); }
void LayerLinks::figuresChanged() { app.camera.checkParams(); }
void LayerLinks::sayActivityIntro() { app.narrator.sayActivityIntro(); }
void LayerLinks::setExtraGuidance(bool on) { app.soundButton.setGuidance(on); }
// The step is what the cycle calls its heading; setCentreStep writes the same value back.
int LayerLinks::centreStep() const { return app.cycle.heading(); }
void LayerLinks::setCentreStep(int step) { app.cycle.setHeading(step); }
void LayerLinks::shortenDelayTime() { app.cycle.shortenDelayTime(); }
void LayerLinks::hideMoveButtons() { app.cycle.hideMoveButtons(); }
void LayerLinks::focusCamera() { app.camera.Focus(); }

// Pose naming starts on every change of posture; only the cut of sound and text depends on the
// flag.
void LayerLinks::postureChanging(bool cutNarration) {
  Narrator& narrator = app.narrator;
  narrator.startPoseNaming();
  if (cutNarration) {  // random changes let the narration run
    narrator.stopSound();
    narrator.showText("");
  }
}
// Either reason is enough: the options were never opened, or the restart button reports a restart.
// restartTaken tells that button that the restart has been dealt with.
bool LayerLinks::introductionAfresh() const {
  return !app.options.everOpened() || app.restartButton.restarted();
}
void LayerLinks::restartTaken() { app.restartButton.consumeRestart(); }
// Sets the panel walk that closeIntroduction later turns off, then takes the cycle out of its tour
// and hides its move and option buttons.
void LayerLinks::introductionChosen() {
  CentreCycle& cycle = app.cycle;
  app.narrator.setPanelWalkAfterIntro(true);
  cycle.leaveTour();
  cycle.holdAwareness(Awareness::reset);
  cycle.hideMoveButtons();
  cycle.hideOptionButtons();
}
// The old text is cleared first, so it does not stand while the introduction is queued and the
// instructions are handed over.
void LayerLinks::introductionOpens() {
  CentreCycle& cycle = app.cycle;
  Narrator& narrator = app.narrator;
  narrator.showText("");
  cycle.queueIntroduction();
  narrator.pleaseSay(narrator.instructions(), narrator.instructions());
}
void LayerLinks::poseCountReset() { app.narrator.restartPoseCount(); }
void LayerLinks::announceExercise(int posture) { app.narrator.explainExercise(posture); }

bool LayerLinks::introSaying() const { return app.narrator.introShowing(); }
bool LayerLinks::introPanelOpen() const { return app.introDescription.panelShown(); }
bool LayerLinks::poseSaid() const { return app.narrator.poseAnnounced(); }
void LayerLinks::chooseQuestion() { app.narrator.chooseQuestion(); }
void LayerLinks::sayFollow(int direction) { app.narrator.sayFollow(direction); }
void LayerLinks::sayMove() { app.narrator.sayMove(); }
void LayerLinks::saySway() { app.narrator.saySway(); }
void LayerLinks::sayCenter(int centre) { app.narrator.sayCenter(centre); }
void LayerLinks::startIntro() { app.narrator.startIntro(); }
void LayerLinks::stopIntro() { app.narrator.stopIntro(); }
// The panel walk is turned off before the stop, so stopIntro already runs with it off.
void LayerLinks::closeIntroduction() {
  app.narrator.setPanelWalkAfterIntro(false);
  app.narrator.stopIntro();
}
void LayerLinks::centreTextIfAppropriate() { app.narrator.chakraTextIfAppropriate(); }
void LayerLinks::exerciseMantra() { app.narrator.exerciseMantra(); }
void LayerLinks::playEnvSound() { app.narrator.playEnvSound(); }
void LayerLinks::showSoundButton(bool shown) {
  if (shown) {
    // The button's state is set before it is shown.
    app.soundButton.showState();
    app.soundButton.show();
  } else {
    app.soundButton.hide();
  }
}
bool LayerLinks::routineIntro() const { return app.routines.runningRoutineIntro(); }
bool LayerLinks::routineRunning() const { return app.routines.runningRoutine(); }
bool LayerLinks::flowRunning() const { return app.routines.runningFlow(); }
void LayerLinks::doRoutineExercise() { app.routines.doRoutineExercise(); }
void LayerLinks::doNextExercise() { app.routines.doNextExercise(); }
void LayerLinks::setCameraGoalHeight() { app.camera.setNewCameraGoalHeight(); }
int LayerLinks::cameraAngle() const { return app.camera.angle(); }
float LayerLinks::cameraGoalAngle() const { return app.camera.targetAngle(); }
bool LayerLinks::grassView() const { return app.camera.lyingView(); }
// The face crosses the interface as a plain int, so the asking layer needs no type from the camera
// code.
int LayerLinks::viewingFace() const { return static_cast<int>(app.viewingFace.viewFace()); }
void LayerLinks::pushRestart() { app.restartButton.pushButton(); }
void LayerLinks::showOptionsCard(bool shown) { app.options.showCard(shown); }
bool LayerLinks::motionHeld() const { return app.options.motionHeld(); }

// May be called at any time: without a running quick start it does nothing.
void LayerLinks::stopQuickstartIfOpen() {
  if (app.quickStart.running()) app.quickStart.stopQuickstart();
}
void LayerLinks::resumePractice() { app.pause.resume(); }
void LayerLinks::showPause(bool shown) { setShown(app.pause, shown); }
void LayerLinks::showQuickModes(bool shown) {
  setShown(app.quickStart, shown);
  setShown(app.quickCalm, shown);
}
void LayerLinks::showRestart(bool shown) { setShown(app.restartButton, shown); }
// Hands over the whole of the parts, not one component, because what was remembered is taken up
// outside this class.
void LayerLinks::practiceBegins() { takeUpRemembered(app); }
bool LayerLinks::timerMode() const { return app.routines.timerMode(); }
int LayerLinks::routineExercise() const { return app.routines.exercise(); }

}  // namespace cr

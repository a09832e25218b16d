// What a lower layer asks of the layers above it, answered over the App's parts: each
// interface here is declared by the layer that asks (environment/RoomCues.h, ...), and only the
// App, which sees every layer, ties it to the components that answer.
#pragma once

#include "chakra/CycleCues.h"
#include "environment/RoomCues.h"
#include "figures/FigureCues.h"
#include "narration/NarrationCues.h"

namespace cr {

struct AppParts;

class LayerLinks final : public RoomCues, public FigureCues, public CycleCues, public NarrationCues {
 public:
  // Keeps the storage's parts (not built yet: nothing is asked before the components are).
  template <class Storage>
  explicit LayerLinks(Storage& s) : app(s.parts) {}

  // RoomCues
  int centre() const override;
  Colour centreColour() const override;
  float periodLeftSeconds() const override;
  bool paused() const override;

  // FigureCues
  void showCentreGlyph(bool figureB, bool shown) override;
  void setMarkerSides(int figureA, int figureB) override;
  void hideSecondMarker() override;
  void voiceForBothFigures() override;
  void figuresChanged() override;
  void sayActivityIntro() override;
  void setExtraGuidance(bool on) override;
  int centreStep() const override;
  void setCentreStep(int step) override;
  void shortenDelayTime() override;
  void hideMoveButtons() override;
  void focusCamera() override;
  void postureChanging(bool cutNarration) override;
  bool introductionAfresh() const override;
  void restartTaken() override;
  void introductionChosen() override;
  void introductionOpens() override;
  void poseCountReset() override;
  void announceExercise(int posture) override;

  // CycleCues (paused() and restartTaken() above serve it too)
  bool introSaying() const override;
  bool introPanelOpen() const override;
  bool poseSaid() const override;
  void chooseQuestion() override;
  void sayFollow(int direction) override;
  void sayMove() override;
  void saySway() override;
  void sayCenter(int centre) override;
  void startIntro() override;
  void stopIntro() override;
  void closeIntroduction() override;
  void centreTextIfAppropriate() override;
  void exerciseMantra() override;
  void playEnvSound() override;
  void showSoundButton(bool shown) override;
  bool routineIntro() const override;
  bool routineRunning() const override;
  bool flowRunning() const override;
  void doRoutineExercise() override;
  void doNextExercise() override;
  void setCameraGoalHeight() override;
  int cameraAngle() const override;
  float cameraGoalAngle() const override;
  bool grassView() const override;
  int viewingFace() const override;
  void pushRestart() override;
  void showOptionsCard(bool shown) override;
  bool motionHeld() const override;

  // NarrationCues (routineRunning() and flowRunning() above serve it too)
  void stopQuickstartIfOpen() override;
  void resumePractice() override;
  void showPause(bool shown) override;
  void showQuickModes(bool shown) override;
  void showRestart(bool shown) override;
  void practiceBegins() override;
  bool timerMode() const override;
  int routineExercise() const override;

 private:
  AppParts& app;
};

}  // namespace cr

// What the centres' cycle tells and asks the layers above it: the narration says what the cycle
// reaches, the routine takes its next exercise at a period's end, the camera and the pause are read,
// and the options card and the sound button come and go with the option buttons. The App supplies
// it (app/LayerLinks.h).
#pragma once

namespace cr {

class CycleCues {
 public:
  // The narration.
  virtual bool introSaying() const = 0;     // the introduction, with its panel walk, is showing
  virtual bool introPanelOpen() const = 0;  // the description panel is open
  virtual bool poseSaid() const = 0;        // a pose was announced since the last change of posture
  virtual void chooseQuestion() = 0;
  virtual void sayFollow(int direction) = 0;  // awareness direction 0..9
  virtual void sayMove() = 0;
  virtual void saySway() = 0;
  virtual void sayCenter(int centre) = 0;  // centre number 1..7
  virtual void startIntro() = 0;
  virtual void stopIntro() = 0;
  virtual void closeIntroduction() = 0;  // no panel walk follows, and the introduction stops
  virtual void centreTextIfAppropriate() = 0;
  virtual void exerciseMantra() = 0;
  virtual void playEnvSound() = 0;  // the ambient clip of the centre now
  virtual void showSoundButton(bool shown) = 0;
  // The routine.
  virtual bool routineIntro() const = 0;
  virtual bool routineRunning() const = 0;
  virtual bool flowRunning() const = 0;
  virtual void doRoutineExercise() = 0;
  virtual void doNextExercise() = 0;
  // The camera and its viewing face.
  virtual void setCameraGoalHeight() = 0;
  virtual int cameraAngle() const = 0;  // degrees on the circle
  virtual float cameraGoalAngle() const = 0;
  virtual bool grassView() const = 0;   // the lying view is set
  virtual int viewingFace() const = 0;  // 0 front, 2 back, 1 and 3 the sides
  // The shell.
  virtual bool paused() const = 0;
  virtual void restartTaken() = 0;  // a pending restart is taken up
  virtual void pushRestart() = 0;
  virtual void showOptionsCard(bool shown) = 0;
  virtual bool motionHeld() const = 0;  // reduced motion: the swings hold still on screen

 protected:
  ~CycleCues() = default;
};

}  // namespace cr

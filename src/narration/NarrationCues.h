// What the narration tells and asks the layers above it: the introduction puts the shell's start
// controls (quick modes, restart, pause) away and back, the practice's beginning takes up what the
// last run remembered, and the captions and announcements follow the routine. The App supplies it
// (app/LayerLinks.h).
#pragma once

namespace cr {

class NarrationCues {
 public:
  // The shell.
  virtual void stopQuickstartIfOpen() = 0;  // the quick-start panel, when it is open
  virtual void resumePractice() = 0;        // the pause button lets the practice run again
  virtual void showPause(bool shown) = 0;
  virtual void showQuickModes(bool shown) = 0;  // the quick start and the quick calm buttons
  virtual void showRestart(bool shown) = 0;
  virtual void practiceBegins() = 0;  // the first time: the last run's figures and activity
  // The routine.
  virtual bool timerMode() const = 0;  // the sleep timer's options are shown, or it runs
  virtual bool routineRunning() const = 0;
  virtual bool flowRunning() const = 0;
  virtual int routineExercise() const = 0;  // 0..10 (10: the routine is complete)

 protected:
  ~NarrationCues() = default;
};

}  // namespace cr

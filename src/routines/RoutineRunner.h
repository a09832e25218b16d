// The routines: the guided and the flow routine (timed sequences of exercises on top of the chakra
// cycle) and the sleep timer, with their count-downs on the routine button's label; the timer
// options panel, four info pictures and the video mode.
//
// The routine button is shown exactly while a routine or the sleep timer runs, so its count-down
// can be read and a press cancels.
#pragma once

#include <string_view>

#include "shell/ButtonComponent.h"

namespace cr {

class RoutineRunner : public ButtonComponent {
 public:
  explicit RoutineRunner(App& app) : ButtonComponent(app, "BtnRoutine") {}
  void start();
  // Counts the running count-down, unless the options show: a routine by the frame time, the sleep
  // timer by real time (it fades every sound over its last minute, then rings the bowl and closes).
  void update();

  // ---- routine driver ----
  void startRoutine();           // the guided routine
  void startFlow();              // the flow routine
  void calcFlowRoutineLength();  // routineLength = routineTimeLeft()
  // Seconds until the running routine ends by itself: the rest of this period, then the periods
  // its count (countChakraCyclesFlow, RoutineCycleCounter) takes from here to the end of its last
  // exercise. Worked out anew each frame, so a change of activity or a held cycle shows at once.
  float routineTimeLeft() const;
  void startTimer();         // the sleep timer of the hours and minutes dropdowns, plus five minutes
  void changeLabel();        // secsLeft = routineTimeLeft(), then the label
  void writeRoutineLabel();  // "Routine M:SS" from secsLeft
  void changeLabelTimer();
  void doNextExercise();
  void doRoutineExercise();
  void stopRoutine(int pauseBeforeNext);
  void stopRoutineDontSit();
  void pushButton();

  // ---- options panel, info pictures and video ----
  void show();
  void hide();
  void hideOptions();
  void showOptionsTimer();
  void showOptions() {}
  void hideInfo();
  void showPostureInfo();
  void showViewInfo();
  void showAvatarInfo();
  void showRoutineInfo();
  void hideRoutineInfo() {}
  void startVideo();
  void stopVideo() {}
  void hideUIElements_();
  void showUIElements_();

  // ---- state, in declared order ----
  Text text_;                     // the routine label: the text among the button's children
  bool doingRoutine = false;       // a guided or flow routine runs
  bool doingRoutineIntro = false;  // never set
  bool doingFlow = false;          // the running routine is a flow routine
  bool doingTimer = false;         // sleep-timer mode: its options shown, or the timer running
  bool doingVideo = false;         // video mode; the routine button then does nothing
  int routineExercise = 7;         // current exercise 0..10 (10: the routine is complete)
  float routineLength = 0;         // seconds
  float hoursLeft = 0;
  float secsLeft = 0;  // seconds left on the running count-down
  float minLeft = 0;
  float minLeftThisHour = 0;
  int secsLeftThisMin = 0;
  bool showingOptions = false;  // the timer options panel is shown; the count-downs stand still
  float sleepLength = 0;        // seconds the running sleep timer was set to
  bool sleepEnding = false;     // the sleep timer ran out: the bowl rings, then the program closes
  float sleepEndWaited = 0;     // seconds since it ran out

  Image image_;  // the routine button's own image
  Node label_;   // the button's first child
  // The timer options panel, always shown and hidden together.
  Node btnBackground_, bgTextTimer_, ddownHours_, ddownMins_, btnCancel_, btnStartRoutine_;
  Node postureInfo_, viewInfo_, avatarInfo_, routineInfo_;
  Node bgBehindVideo_;  // "bgPlaneBehindVideo"
  Node videoPlayer_;    // the object of the video player; none in this program

 private:
  void showWhileRunning();
  void fadeForSleep();
  void startSleepEnding();
  void endSleepWhenTheBowlIsDone();
  void setLabel(std::string_view s) { text_.setText(s); }
};

}  // namespace cr

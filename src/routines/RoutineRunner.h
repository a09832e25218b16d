// The routines: the guided and the flow routine (timed sequences of exercises on top of the chakra
// cycle) and the sleep timer, with their count-downs on the routine button's label; the timer
// options panel, four info pictures and the video mode.
//
// The routine button is shown exactly while a routine or the sleep timer runs, so its count-down
// can be read and a press cancels.
#pragma once

#include <string_view>

#include "components/ButtonComponent.h"
#include "platform/Component.h"

namespace cr {

class CentreCycle;
class DirectionInput;
class Narrator;
class PostureChoice;
class TimerCancelButton;
class TimerHoursDropdown;
class TimerMinutesDropdown;
class TimerStartButton;
class ViewingFaceButton;

class RoutineRunner : public ButtonComponent {
 public:
  // The collaborators it works with, bound by the App from its own.
  struct Uses : ComponentSite {
    template <class From>
    explicit Uses(From& s)
        : ComponentSite(s),
          postureChoice(s.postureChoice),
          directionInput(s.directionInput),
          cycle(s.cycle),
          viewingFace(s.viewingFace),
          narrator(s.narrator),
          timerHours(s.timerHours),
          timerMinutes(s.timerMinutes),
          timerStartButton(s.timerStartButton),
          timerCancelButton(s.timerCancelButton) {}
    PostureChoice& postureChoice;
    DirectionInput& directionInput;
    CentreCycle& cycle;
    ViewingFaceButton& viewingFace;
    Narrator& narrator;
    TimerHoursDropdown& timerHours;
    TimerMinutesDropdown& timerMinutes;
    TimerStartButton& timerStartButton;
    TimerCancelButton& timerCancelButton;
  };

 protected:
  Uses app;

 public:
  explicit RoutineRunner(const Uses& app) : ButtonComponent(app, "BtnRoutine"), app(app) {}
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

  // ---- what the others set ----
  // The exercise the next routine starts from (the routine dropdown's entry), 0..10.
  void setExercise(int exercise) { routineExercise = exercise; }
  // Which routine counts as running, for the parts that only ask (the narration, the journal).
  void setRunning(bool routine, bool flow) {
    doingRoutine = routine;
    doingFlow = flow;
  }
  void setTimerMode(bool on) { doingTimer = on; }
  // The running count-down, as the label next shows it.
  void setSecondsLeft(float seconds) { secsLeft = seconds; }

  // ---- what the others read ----
  bool runningRoutine() const { return doingRoutine; }  // a guided or flow routine runs
  bool runningRoutineIntro() const { return doingRoutineIntro; }
  bool runningFlow() const { return doingFlow; }         // the running routine is a flow routine
  bool timerMode() const { return doingTimer; }          // its options shown, or the timer running
  bool videoMode() const { return doingVideo; }          // the routine button then does nothing
  bool optionsShown() const { return showingOptions; }   // the count-downs stand still
  bool sleepEnds() const { return sleepEnding; }         // the bowl rings, then the program closes
  int exercise() const { return routineExercise; }       // 0..10 (10: the routine is complete)
  float lengthSeconds() const { return routineLength; }
  float secondsLeft() const { return secsLeft; }          // on the running count-down
  float sleepSeconds() const { return sleepLength; }     // what the running sleep timer was set to
  Text label() const { return text_; }
  Image image() const { return image_; }                // the routine button's own image
  Node labelNode() const { return label_; }

 private:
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

  void showWhileRunning();
  void fadeForSleep();
  void startSleepEnding();
  void endSleepWhenTheBowlIsDone();
  void setLabel(std::string_view s) { text_.setText(s); }
};

}  // namespace cr

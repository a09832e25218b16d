#include "routines/BtnRoutine.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/App.h"
#include "camera/BtnFrontBack.h"
#include "chakra/Chakra.h"
#include "figures/Act.h"
#include "figures/DdownPosture.h"
#include "figures/VectorChange.h"
#include "narration/Explain.h"
#include "routines/BtnRtnCancel.h"
#include "routines/BtnStartRoutine.h"
#include "routines/RoutineCycleCounter.h"
#include "routines/RoutineDropdown.h"
#include "shell/NumberText.h"

namespace cr {

namespace {

constexpr int kRoutineComplete = 10;       // the exercise number that ends a routine
constexpr int kMaxRoutinePeriods = 1000;   // far beyond any routine: a bound for the look-ahead
constexpr float kSleepStepSeconds = 300;   // one option of the minutes dropdown: five minutes
constexpr float kSleepExtraSeconds = 300;  // always added to the sleep timer
constexpr float kHourSeconds = 3600;
constexpr float kSleepFadeSeconds = 60;  // every sound fades out over the timer's last minute
constexpr float kSleepFadeStepsPerSecond = 10;
constexpr float kSleepBowlScale = 0.3f;     // the closing bowl, softly
constexpr float kSleepBowlMaxSeconds = 15;  // the program closes by then even if the bowl rings on

}  // namespace

// ---------------------------------------------------------------------------------------------
// Start-up, the routine button and the per-frame count-downs
// ---------------------------------------------------------------------------------------------

void BtnRoutine::start() {
  bindButton([this] { pushButton(); });
  myImage = gameObject().image();
  myLabel = gameObject().child(0);
  myText = childText();
  setLabel("Start Routine");

  Scene& scene = app.platform.scene;
  myBtnBackground = scene.find("BtnBackground");
  myBgTextTimer = scene.find("BgTextTimer");
  myDdownHours = scene.find("DdownHours");
  myDdownMins = scene.find("DdownMins");
  myBtnCancel = scene.find("BtnCancel");
  myBtnStartRoutine = scene.find("BtnStartRoutine");
  myPostureInfo = scene.find("RawImagePostureInfo");
  myViewInfo = scene.find("RawImageViewInfo");
  myAvatarInfo = scene.find("RawImageAvatarInfo");
  myRoutineInfo = scene.find("RawImageRoutineInfo");
  myBgBehindVideo = scene.find("bgPlaneBehindVideo");
  myVideoPlayer = {};

  hideOptions();
  hideInfo();
  hide();
}

void BtnRoutine::show() {
  myImage.setEnabled(true);
  myLabel.setActive(true);
  myButton.setInteractable(true);
}

void BtnRoutine::hide() {
  myImage.setEnabled(false);
  myLabel.setActive(false);
  myButton.setInteractable(false);
}

void BtnRoutine::showWhileRunning() {
  if (doingRoutine || (doingTimer && !showingOptions))
    show();
  else
    hide();
}

void BtnRoutine::update() {
  if (sleepEnding) {
    endSleepWhenTheBowlIsDone();
    return;
  }
  // The sleep timer's fade belongs to a running timer only: a cancelled one gives the sound back.
  if (!doingTimer || showingOptions) app.platform.scene.soundLevels().setFade(1);
  if (showingOptions) return;
  if (doingRoutine) changeLabel();
  if (doingTimer) changeLabelTimer();
}

void BtnRoutine::changeLabel() {
  secsLeft = routineTimeLeft();
  writeRoutineLabel();
}

void BtnRoutine::writeRoutineLabel() {
  minLeft = std::floor(secsLeft / 60.0f);
  secsLeftThisMin = static_cast<int>(secsLeft - minLeft * 60.0f);
  // The label is written into a buffer: it is redone every frame and must not allocate.
  char label[48];
  if (minLeft < 0 || secsLeftThisMin < 0)
    std::snprintf(label, sizeof label, "Routine 0:00");
  else
    std::snprintf(label, sizeof label, "Routine %lld:%02d", static_cast<long long>(minLeft), secsLeftThisMin);
  myText.setText(label);
}

float BtnRoutine::routineTimeLeft() const {
  const Chakra& chakra = app.chakra;
  const DdownPosture& posture = app.ddownPosture;
  // What a hand-over to the posture dropdown makes the activity; in random-posture mode the
  // dropdown picks its own and the activity is taken to stay.
  auto handOver = [&](int entry, int activity) {
    return posture.randomPostures() ? activity : DdownPosture::exerciseOfEntry(entry, activity);
  };
  // The count as the coming period ends will run it, one period end a step.
  int exercise = routineExercise, count = chakra.routinePeriods(), activity = posture.activity();
  for (int ends = 1; ends <= kMaxRoutinePeriods; ++ends) {
    ++count;
    bool next = false;
    if (count == 1)
      activity = handOver(Act::stand, activity);  // the announcement first puts the neutral posture
    else if (count == 2)
      activity = exercise > 0 ? handOver(exercise, activity) : activity;
    else
      next = count == Chakra::flowCountLimit(activity);
    if (!next && (activity == Act::pray || activity == Act::intro) &&
        count >= RoutineCycleCounter::kPeriodsWithoutOwnLimit)
      next = true;
    if (!next) continue;
    count = 0;
    if (exercise == kRoutineComplete) {
      // A period runs until its timer is below zero, so it lasts about one frame beyond its length.
      const float period = chakra.periodSeconds() + app.platform.time.unscaledDeltaTime();
      return std::max(chakra.secondsLeft(), 0.0f) + static_cast<float>(ends - 1) * period;
    }
    if (!doingFlow && exercise > 0) activity = handOver(exercise, activity);
    ++exercise;
  }
  return static_cast<float>(kMaxRoutinePeriods) * chakra.periodSeconds();
}

void BtnRoutine::changeLabelTimer() {
  // Real time: the timer is the user's way to fall asleep, so it runs on while the practice is
  // paused or a panel holds it.
  secsLeft -= app.platform.time.unscaledDeltaTime();
  if (secsLeft <= 0) {
    // The routine state is cleared first; nothing else is kept between runs. The bowl rings once,
    // softly, and the program closes when it has faded.
    stopRoutineDontSit();
    startSleepEnding();
    return;
  }
  fadeForSleep();
  hoursLeft = std::floor(secsLeft / kHourSeconds);
  minLeftThisHour = std::floor((secsLeft - hoursLeft * kHourSeconds) / 60.0f);
  secsLeftThisMin = static_cast<int>(secsLeft - hoursLeft * kHourSeconds - minLeftThisHour * 60.0f);
  const int mins = static_cast<int>(minLeftThisHour);
  char label[48];
  if (hoursLeft > 0)
    std::snprintf(label, sizeof label, "Sleep in %lld:%02d:%02d", static_cast<long long>(hoursLeft), mins,
                  secsLeftThisMin);
  else
    std::snprintf(label, sizeof label, "Sleep in %d:%02d", mins, secsLeftThisMin);
  myText.setText(label);
}

void BtnRoutine::pushButton() {
  if (doingVideo) return;
  if (doingTimer && !showingOptions) {
    stopRoutineDontSit();  // a running sleep timer is cancelled
    return;
  }
  if (doingTimer) {
    doingTimer = false;  // the timer options stay open
  } else if (showingOptions) {
    stopRoutine(4);
    return;
  }
  if (doingRoutine) {
    stopRoutine(4);
    return;
  }
  // Nothing runs.
  app.vectorChange.skipFirstFrames();
  if (app.explain.introShowing()) app.explain.stopIntro();
  app.explain.stopSound();
  app.explain.showText("");
}

// ---------------------------------------------------------------------------------------------
// Starting and stopping
// ---------------------------------------------------------------------------------------------

void BtnRoutine::startRoutine() {
  hideOptions();
  app.explain.stopSound();
  app.explain.showText("");
  doingRoutine = true;
  doingFlow = false;
  routineExercise = 0;
  // Counted from zero, as the flow routine's count is: a count left over from a cancelled routine
  // could already be past the first exercise's limit and would then never meet it.
  app.chakra.setRoutinePeriods(0);
  Chakra& chakra = app.chakra;
  chakra.stopRandomMode(4);
  chakra.holdAwareness(Awareness::none);
  chakra.restartTimer(chakra.periodSeconds());
  app.explain.chakraTextIfAppropriate();  // announces the first exercise
  // Its length is what its exercises take from here (a fixed 170 periods and 3 seconds would
  // leave the count-down far from zero when the routine ends).
  routineLength = routineTimeLeft();
  secsLeft = routineLength;
  showWhileRunning();
}

void BtnRoutine::startFlow() {
  app.ddownPosture.changeValueProgrammatically(Act::stand);
  app.explain.stopSound();
  app.explain.showText("");
  routineExercise = 0;
  hideOptions();
  doingFlow = true;
  Chakra& chakra = app.chakra;
  chakra.setRoutinePeriods(0);
  doingRoutine = true;
  chakra.stopRandomMode(4);
  chakra.restartTimer(1);  // the first period ends after one second
  chakra.holdAwareness(Awareness::none);
  app.explain.chakraTextIfAppropriate();  // silent until the first period has been counted
  calcFlowRoutineLength();
  secsLeft = routineLength;
  showWhileRunning();
}

void BtnRoutine::calcFlowRoutineLength() {
  // What its exercises take from here, not a count of periods per starting exercise: that table
  // left the count-down at 2:24 when the routine ended.
  routineLength = routineTimeLeft();
}

void BtnRoutine::startTimer() {
  hideOptions();
  app.explain.stopSound();
  app.explain.showText("");
  secsLeft = static_cast<float>(app.ddownMins.value) * kSleepStepSeconds +
             static_cast<float>(app.ddownHours.value) * kHourSeconds + kSleepExtraSeconds;
  sleepLength = secsLeft;
  app.platform.log("secsLeft=" + shortestNumber(secsLeft));
  Chakra& chakra = app.chakra;
  chakra.stopRandomMode(4);
  chakra.holdAwareness(Awareness::none);
  chakra.restartTimer(chakra.periodSeconds());
  app.explain.chakraTextIfAppropriate();
  showWhileRunning();
}

void BtnRoutine::fadeForSleep() {
  // Every sound fades over the last minute (all of a shorter timer), in steps of a tenth of a
  // second, squared so the fall sounds even rather than sudden at the end.
  const float fadeSeconds = std::min(kSleepFadeSeconds, sleepLength);
  if (fadeSeconds <= 0 || secsLeft >= fadeSeconds) {
    app.platform.scene.soundLevels().setFade(1);
    return;
  }
  const float left = std::ceil(secsLeft * kSleepFadeStepsPerSecond) / kSleepFadeStepsPerSecond;
  const float t = std::clamp(left / fadeSeconds, 0.0f, 1.0f);
  app.platform.scene.soundLevels().setFade(t * t);
}

void BtnRoutine::startSleepEnding() {
  Explain& explain = app.explain;
  explain.voicePlayer().stop();
  explain.ambientPlayer().stop();
  sleepEnding = true;
  sleepEndWaited = 0;
  explain.ringBell(kSleepBowlScale);
}

void BtnRoutine::endSleepWhenTheBowlIsDone() {
  sleepEndWaited += app.platform.time.unscaledDeltaTime();
  if (app.explain.musicPlayer().isPlaying() && sleepEndWaited < kSleepBowlMaxSeconds) return;
  sleepEnding = false;
  app.platform.services.quit();
}

void BtnRoutine::doNextExercise() {
  if (routineExercise == kRoutineComplete) {
    stopRoutine(12);
    return;
  }
  if (!doingFlow) doRoutineExercise();
  routineExercise += 1;
}

void BtnRoutine::doRoutineExercise() {
  // Exercise 0, the body exercises, has no posture of its own: dropdown entry 0 is the
  // introduction's posture, which would reopen the introduction in the middle of the routine.
  // The figures keep the neutral posture the routine has just given them.
  if (routineExercise <= 0) return;
  app.ddownPosture.changeValueProgrammatically(routineExercise);
}

void BtnRoutine::stopRoutine(int pauseBeforeNext) {
  if (doingTimer) {
    stopRoutineDontSit();
    return;
  }
  if (showingOptions) hideOptions();
  doingRoutine = doingFlow = doingTimer = false;
  app.explain.voicePlayer().stop();
  app.explain.showText("");
  setLabel("Start Routine");
  app.chakra.stopRandomMode(pauseBeforeNext);
  app.ddownPosture.changeValueProgrammatically(Act::sit);
  app.btnFrontBack.goToFace(ViewFace::Front);
  showWhileRunning();
}

void BtnRoutine::stopRoutineDontSit() {
  // The posture and the view are left as they are.
  if (showingOptions) hideOptions();
  doingRoutine = doingFlow = doingTimer = false;
  app.explain.voicePlayer().stop();
  app.explain.showText("");
  setLabel("Start Routine");
  app.chakra.stopRandomMode(4);
  showWhileRunning();
}

// ---------------------------------------------------------------------------------------------
// Timer options panel, info pictures and video
// ---------------------------------------------------------------------------------------------

void BtnRoutine::hideOptions() {
  app.platform.time.setTimeScale(1);
  showingOptions = false;
  for (Node n : {myBtnBackground, myBtnCancel, myBtnStartRoutine, myBgTextTimer, myDdownHours, myDdownMins})
    n.setActive(false);
  app.explain.stopSound();
}

void BtnRoutine::showOptionsTimer() {
  app.chakra.hideButtons();
  app.explain.showText("");
  app.platform.time.setTimeScale(0);  // everything that runs by the frame time stands still
  showingOptions = true;
  doingRoutine = false;
  doingFlow = false;
  doingTimer = true;
  setLabel("Start Routine");
  myBtnBackground.setActive(true);
  app.btnRtnCancel.myText.setText("Don't Use Timer");
  myBtnCancel.setActive(true);
  app.btnStartRoutine.myText.setText("Start");
  myBtnStartRoutine.setActive(true);
  myBgTextTimer.setActive(true);
  myDdownHours.setActive(true);
  myDdownMins.setActive(true);
  showWhileRunning();
}

void BtnRoutine::hideInfo() {
  for (Node n : {myPostureInfo, myViewInfo, myAvatarInfo}) n.setActive(false);
}

void BtnRoutine::showPostureInfo() {
  hideInfo();
  myPostureInfo.setActive(true);
}

void BtnRoutine::showViewInfo() {
  hideInfo();
  myViewInfo.setActive(true);
}

void BtnRoutine::showAvatarInfo() {
  hideInfo();
  myAvatarInfo.setActive(true);
}

void BtnRoutine::showRoutineInfo() { myRoutineInfo.setActive(true); }

void BtnRoutine::startVideo() {
  doingVideo = true;
  myBgBehindVideo.setActive(true);
  app.explain.stopSound();
  app.explain.showText("");
  hideOptions();
  doingFlow = false;
  doingRoutine = false;
  setLabel("Stop Video");
  myHideUIElements();
  // With a player its object would be made active and play from the start; this program has
  // none, so video mode plays nothing.
  if (myVideoPlayer) myVideoPlayer.setActive(true);
}

namespace {
constexpr const char* kVideoHiddenControls[] = {"DdownPosture", "DdownAvatar", "BtnFrontBack"};
}  // namespace

void BtnRoutine::myHideUIElements() {
  // The controls stay active: only their opacity and interactivity go.
  for (const char* name : kVideoHiddenControls) {
    Group g = app.platform.scene.find(name).group();
    g.setAlpha(0);
    g.setInteractable(false);
  }
}

void BtnRoutine::myShowUIElements() {
  for (const char* name : kVideoHiddenControls) {
    Group g = app.platform.scene.find(name).group();
    g.setAlpha(1);
    g.setInteractable(true);
  }
}

}  // namespace cr

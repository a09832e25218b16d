#include "routines/RoutineRunner.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "camera/ViewingFaceButton.h"
#include "chakra/CentreCycle.h"
#include "components/NumberText.h"
#include "figures/ActivityCodes.h"
#include "figures/PostureChoice.h"
#include "figures/DirectionInput.h"
#include "narration/Narrator.h"
#include "routines/TimerCancelButton.h"
#include "routines/TimerStartButton.h"
#include "routines/RoutineCycleCounter.h"
#include "routines/RoutineDropdown.h"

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

void RoutineRunner::start() {
  bindButton([this] { pushButton(); });
  image_ = gameObject().image();
  label_ = gameObject().child(0);
  text_ = childText();
  setLabel("Start Routine");

  Scene& scene = app.platform.scene;
  btnBackground_ = scene.find("BtnBackground");
  bgTextTimer_ = scene.find("BgTextTimer");
  ddownHours_ = scene.find("DdownHours");
  ddownMins_ = scene.find("DdownMins");
  btnCancel_ = scene.find("BtnCancel");
  btnStartRoutine_ = scene.find("BtnStartRoutine");
  postureInfo_ = scene.find("RawImagePostureInfo");
  viewInfo_ = scene.find("RawImageViewInfo");
  avatarInfo_ = scene.find("RawImageAvatarInfo");
  routineInfo_ = scene.find("RawImageRoutineInfo");
  bgBehindVideo_ = scene.find("bgPlaneBehindVideo");
  videoPlayer_ = {};

  hideOptions();
  hideInfo();
  hide();
}

void RoutineRunner::show() {
  image_.setEnabled(true);
  label_.setActive(true);
  button_.setInteractable(true);
}

void RoutineRunner::hide() {
  image_.setEnabled(false);
  label_.setActive(false);
  button_.setInteractable(false);
}

void RoutineRunner::showWhileRunning() {
  if (doingRoutine || (doingTimer && !showingOptions))
    show();
  else
    hide();
}

void RoutineRunner::update() {
  if (sleepEnding) {
    endSleepWhenTheBowlIsDone();
    return;
  }
  // The sleep timer's fade belongs to a running timer only: a cancelled one gives the sound back.
  if (!doingTimer || showingOptions) {
    app.platform.scene.soundLevels().setFade(1);
    app.platform.scene.soundLevels().setFading(false);
  }
  if (showingOptions) return;
  if (doingRoutine) changeLabel();
  if (doingTimer) changeLabelTimer();
}

void RoutineRunner::changeLabel() {
  secsLeft = routineTimeLeft();
  writeRoutineLabel();
}

void RoutineRunner::writeRoutineLabel() {
  minLeft = std::floor(secsLeft / 60.0f);
  secsLeftThisMin = static_cast<int>(secsLeft - minLeft * 60.0f);
  // The label is written into a buffer: it is redone every frame and must not allocate.
  char label[48];
  if (minLeft < 0 || secsLeftThisMin < 0)
    std::snprintf(label, sizeof label, "Routine 0:00");
  else
    std::snprintf(label, sizeof label, "Routine %lld:%02d", static_cast<long long>(minLeft), secsLeftThisMin);
  text_.setText(label);
}

float RoutineRunner::routineTimeLeft() const {
  const CentreCycle& chakra = app.cycle;
  const PostureChoice& posture = app.postureChoice;
  // What a hand-over to the posture dropdown makes the activity; in random-posture mode the
  // dropdown picks its own and the activity is taken to stay.
  auto handOver = [&](int entry, int activity) {
    return posture.randomPostures() ? activity : PostureChoice::exerciseOfEntry(entry, activity);
  };
  // The count as the coming period ends will run it, one period end a step.
  int exercise = routineExercise, count = chakra.routinePeriods(), activity = posture.activity();
  for (int ends = 1; ends <= kMaxRoutinePeriods; ++ends) {
    ++count;
    bool next = false;
    if (count == 1)
      activity = handOver(ActivityCodes::stand, activity);  // the announcement first puts the neutral posture
    else if (count == 2)
      activity = exercise > 0 ? handOver(exercise, activity) : activity;
    else
      next = count == CentreCycle::flowCountLimit(activity);
    if (!next && (activity == ActivityCodes::pray || activity == ActivityCodes::intro) &&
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

void RoutineRunner::changeLabelTimer() {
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
  text_.setText(label);
}

void RoutineRunner::pushButton() {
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
  app.directionInput.skipFirstFrames();
  if (app.narrator.introShowing()) app.narrator.stopIntro();
  app.narrator.stopSound();
  app.narrator.showText("");
}

// ---------------------------------------------------------------------------------------------
// Starting and stopping
// ---------------------------------------------------------------------------------------------

void RoutineRunner::startRoutine() {
  hideOptions();
  app.narrator.stopSound();
  app.narrator.showText("");
  doingRoutine = true;
  doingFlow = false;
  routineExercise = 0;
  // Counted from zero, as the flow routine's count is: a count left over from a cancelled routine
  // could already be past the first exercise's limit and would then never meet it.
  app.cycle.setRoutinePeriods(0);
  CentreCycle& chakra = app.cycle;
  chakra.stopRandomMode(4);
  chakra.holdAwareness(Awareness::none);
  chakra.restartTimer(chakra.periodSeconds());
  app.narrator.chakraTextIfAppropriate();  // announces the first exercise
  // Its length is what its exercises take from here (a fixed 170 periods and 3 seconds would
  // leave the count-down far from zero when the routine ends).
  routineLength = routineTimeLeft();
  secsLeft = routineLength;
  showWhileRunning();
}

void RoutineRunner::startFlow() {
  app.postureChoice.changeValueProgrammatically(ActivityCodes::stand);
  app.narrator.stopSound();
  app.narrator.showText("");
  routineExercise = 0;
  hideOptions();
  doingFlow = true;
  CentreCycle& chakra = app.cycle;
  chakra.setRoutinePeriods(0);
  doingRoutine = true;
  chakra.stopRandomMode(4);
  chakra.restartTimer(1);  // the first period ends after one second
  chakra.holdAwareness(Awareness::none);
  app.narrator.chakraTextIfAppropriate();  // silent until the first period has been counted
  calcFlowRoutineLength();
  secsLeft = routineLength;
  showWhileRunning();
}

void RoutineRunner::calcFlowRoutineLength() {
  // What its exercises take from here, not a count of periods per starting exercise: that table
  // left the count-down at 2:24 when the routine ended.
  routineLength = routineTimeLeft();
}

void RoutineRunner::startTimer() {
  hideOptions();
  app.narrator.stopSound();
  app.narrator.showText("");
  secsLeft = static_cast<float>(app.timerMinutes.option()) * kSleepStepSeconds +
             static_cast<float>(app.timerHours.option()) * kHourSeconds + kSleepExtraSeconds;
  sleepLength = secsLeft;
  app.platform.log("secsLeft=" + shortestNumber(secsLeft));
  CentreCycle& chakra = app.cycle;
  chakra.stopRandomMode(4);
  chakra.holdAwareness(Awareness::none);
  chakra.restartTimer(chakra.periodSeconds());
  app.narrator.chakraTextIfAppropriate();
  showWhileRunning();
}

void RoutineRunner::fadeForSleep() {
  // Every sound fades over the last minute (all of a shorter timer), in steps of a tenth of a
  // second, squared so the fall sounds even rather than sudden at the end.
  const float fadeSeconds = std::min(kSleepFadeSeconds, sleepLength);
  const bool fading = fadeSeconds > 0 && secsLeft < fadeSeconds;
  app.platform.scene.soundLevels().setFading(fading);
  if (!fading) {
    app.platform.scene.soundLevels().setFade(1);
    return;
  }
  const float left = std::ceil(secsLeft * kSleepFadeStepsPerSecond) / kSleepFadeStepsPerSecond;
  const float t = std::clamp(left / fadeSeconds, 0.0f, 1.0f);
  app.platform.scene.soundLevels().setFade(t * t);
}

void RoutineRunner::startSleepEnding() {
  Narrator& explain = app.narrator;
  explain.voicePlayer().stop();
  explain.ambientPlayer().stop();
  sleepEnding = true;
  sleepEndWaited = 0;
  explain.ringBell(kSleepBowlScale);
}

void RoutineRunner::endSleepWhenTheBowlIsDone() {
  sleepEndWaited += app.platform.time.unscaledDeltaTime();
  if (app.narrator.musicPlayer().isPlaying() && sleepEndWaited < kSleepBowlMaxSeconds) return;
  sleepEnding = false;
  app.platform.services.quit();
}

void RoutineRunner::doNextExercise() {
  if (routineExercise == kRoutineComplete) {
    stopRoutine(12);
    return;
  }
  if (!doingFlow) doRoutineExercise();
  routineExercise += 1;
}

void RoutineRunner::doRoutineExercise() {
  // Exercise 0, the body exercises, has no posture of its own: dropdown entry 0 is the
  // introduction's posture, which would reopen the introduction in the middle of the routine.
  // The figures keep the neutral posture the routine has just given them.
  if (routineExercise <= 0) return;
  app.postureChoice.changeValueProgrammatically(routineExercise);
}

void RoutineRunner::stopRoutine(int pauseBeforeNext) {
  if (doingTimer) {
    stopRoutineDontSit();
    return;
  }
  if (showingOptions) hideOptions();
  doingRoutine = doingFlow = doingTimer = false;
  app.narrator.voicePlayer().stop();
  app.narrator.showText("");
  setLabel("Start Routine");
  app.cycle.stopRandomMode(pauseBeforeNext);
  app.postureChoice.changeValueProgrammatically(ActivityCodes::sit);
  app.viewingFace.goToFace(ViewFace::Front);
  showWhileRunning();
}

void RoutineRunner::stopRoutineDontSit() {
  // The posture and the view are left as they are.
  if (showingOptions) hideOptions();
  doingRoutine = doingFlow = doingTimer = false;
  app.narrator.voicePlayer().stop();
  app.narrator.showText("");
  setLabel("Start Routine");
  app.cycle.stopRandomMode(4);
  showWhileRunning();
}

// ---------------------------------------------------------------------------------------------
// Timer options panel, info pictures and video
// ---------------------------------------------------------------------------------------------

void RoutineRunner::hideOptions() {
  app.platform.time.setTimeScale(1);
  showingOptions = false;
  for (Node n : {btnBackground_, btnCancel_, btnStartRoutine_, bgTextTimer_, ddownHours_, ddownMins_})
    n.setActive(false);
  app.narrator.stopSound();
}

void RoutineRunner::showOptionsTimer() {
  app.cycle.hideButtons();
  app.narrator.showText("");
  app.platform.time.setTimeScale(0);  // everything that runs by the frame time stands still
  showingOptions = true;
  doingRoutine = false;
  doingFlow = false;
  doingTimer = true;
  setLabel("Start Routine");
  btnBackground_.setActive(true);
  app.timerCancelButton.setLabel("Don't Use Timer");
  btnCancel_.setActive(true);
  app.timerStartButton.setLabel("Start");
  btnStartRoutine_.setActive(true);
  bgTextTimer_.setActive(true);
  ddownHours_.setActive(true);
  ddownMins_.setActive(true);
  showWhileRunning();
}

void RoutineRunner::hideInfo() {
  for (Node n : {postureInfo_, viewInfo_, avatarInfo_}) n.setActive(false);
}

void RoutineRunner::showPostureInfo() {
  hideInfo();
  postureInfo_.setActive(true);
}

void RoutineRunner::showViewInfo() {
  hideInfo();
  viewInfo_.setActive(true);
}

void RoutineRunner::showAvatarInfo() {
  hideInfo();
  avatarInfo_.setActive(true);
}

void RoutineRunner::showRoutineInfo() { routineInfo_.setActive(true); }

void RoutineRunner::startVideo() {
  doingVideo = true;
  bgBehindVideo_.setActive(true);
  app.narrator.stopSound();
  app.narrator.showText("");
  hideOptions();
  doingFlow = false;
  doingRoutine = false;
  setLabel("Stop Video");
  hideUIElements_();
  // With a player its object would be made active and play from the start; this program has
  // none, so video mode plays nothing.
  if (videoPlayer_) videoPlayer_.setActive(true);
}

namespace {
constexpr const char* kVideoHiddenControls[] = {"DdownPosture", "DdownAvatar", "BtnFrontBack"};
}  // namespace

void RoutineRunner::hideUIElements_() {
  // The controls stay active: only their opacity and interactivity go.
  for (const char* name : kVideoHiddenControls) {
    Group g = app.platform.scene.find(name).group();
    g.setAlpha(0);
    g.setInteractable(false);
  }
}

void RoutineRunner::showUIElements_() {
  for (const char* name : kVideoHiddenControls) {
    Group g = app.platform.scene.find(name).group();
    g.setAlpha(1);
    g.setInteractable(true);
  }
}

}  // namespace cr

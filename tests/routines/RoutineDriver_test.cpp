// The routine driver: the count-downs and their labels, the lengths of the two routines, the step
// from exercise to exercise, the stops, and the routine button.
#include <string>

#include "camera/ViewingFaceButton.h"
#include "chakra/CentreCycle.h"
#include "figures/PostureChoice.h"
#include "figures/DirectionInput.h"
#include "narration/Narrator.h"
#include "routines/RoutineRunner.h"
#include "routines/ExerciseDropdown.h"
#include "routines/RoutineDropdown.h"
#include "shell/PauseButton.h"
#include "shell/ShellFixture.h"

namespace cr {
namespace {

class Routines : public test::ShellTest {
 protected:
  RoutineRunner& r = t->routines;
  std::string label() { return r.label().text(); }
  bool buttonShown() { return r.image().enabled() && r.labelNode().activeSelf() && r.button().interactable(); }
  void startSleepTimer(int hours, int minutesOption) {
    r.showOptionsTimer();
    t->timerHours.dropdown().setValue(hours);
    t->timerMinutes.dropdown().setValue(minutesOption);
    ASSERT_TRUE(t.press("BtnStartRoutine"));
  }
};

TEST_F(Routines, SleepTimerLengthsAndTheirLabelsAfterOneSecond) {
  const struct {
    int hours, minutesOption;
    float seconds;
    const char* label;
  } kCases[] = {
      {0, 0, 300, "Sleep in 4:59"}, {1, 1, 4200, "Sleep in 1:09:59"}, {23, 11, 86400, "Sleep in 23:59:59"}};
  for (const auto& k : kCases) {
    SCOPED_TRACE(k.label);
    startSleepTimer(k.hours, k.minutesOption);
    EXPECT_EQ(r.secondsLeft(), k.seconds);
    EXPECT_EQ(t.events("log", "\"secsLeft=" + std::to_string(static_cast<int>(k.seconds)) + "\"").size(), 1u);
    EXPECT_TRUE(r.timerMode());
    EXPECT_TRUE(buttonShown());  // its count-down shows, and a press cancels
    t.frames(4, 0.25f);
    EXPECT_EQ(label(), k.label);
    ASSERT_TRUE(t.press("BtnRoutine"));
    EXPECT_FALSE(r.timerMode());
    EXPECT_EQ(label(), "Start Routine");
    EXPECT_FALSE(buttonShown());
  }
}

TEST_F(Routines, TheSleepTimerCountsRealTimeThroughAPauseThenRingsTheBowlAndQuits) {
  auto bowl = makeShared<ClipData>();
  bowl->name = "bowl1";
  bowl->rate = 1000;
  bowl->channels = 1;
  bowl->samples.assign(4000, 0);  // rings for four seconds
  t->narrator.loadCatalogue(
      [&](const std::string& name) { return name == "bowl1" ? AudioClip(bowl) : t.platform().resources.clip(name); });
  startSleepTimer(0, 0);
  t.run(100);
  t->pause.pushButton();  // paused, and the user falls asleep
  ASSERT_TRUE(t->pause.paused());
  t.run(199.5);
  EXPECT_FALSE(t.platform().services.quitRequested());
  t.run(1);
  // The routine state is cleared first, then the bowl rings once, softly.
  EXPECT_FALSE(r.timerMode());
  EXPECT_FALSE(r.runningRoutine());
  EXPECT_EQ(label(), "Start Routine");
  EXPECT_FALSE(t.platform().services.quitRequested());
  ASSERT_EQ(t.events("play", "\"clip\":\"bowl1\"").size(), 1u);
  EXPECT_LT(t->narrator.musicPlayer().data()->scale, 0.5f);
  EXPECT_TRUE(t->narrator.musicPlayer().isPlaying());
  // The program closes when it has rung out.
  t.run(3.5);
  EXPECT_FALSE(t.platform().services.quitRequested());
  t.run(1);
  EXPECT_TRUE(t.platform().services.quitRequested());
}

// The last minute's fade is under way from its first frame, while its first step still holds
// full level; a cancelled timer ends it.
TEST_F(Routines, TheSleepTimersFadeIsUnderWayFromTheFirstFrameOfItsLastMinute) {
  SoundLevels& levels = t.platform().scene.soundLevels();
  startSleepTimer(0, 0);
  t.run(239.95, 0.05f);
  EXPECT_GT(r.secondsLeft(), 60.0f);
  EXPECT_FALSE(levels.fading());
  t.frames(1, 0.05f);
  ASSERT_LT(r.secondsLeft(), 60.0f);
  EXPECT_EQ(levels.fade(), 1.0f) << "the first step of the fade holds full level";
  EXPECT_TRUE(levels.fading());
  t.frames(2, 0.05f);
  EXPECT_LT(levels.fade(), 1.0f);
  ASSERT_TRUE(t.press("BtnRoutine"));
  t.frames(1);
  EXPECT_FALSE(levels.fading());
  EXPECT_EQ(levels.fade(), 1.0f);
}

TEST_F(Routines, RoutineLabelsRoundDownAndStopAtZero) {
  const struct {
    float secsLeft;
    const char* label;
  } kCases[] = {{65.5f, "Routine 1:05"},
                {9, "Routine 0:09"},
                {0.4f, "Routine 0:00"},
                {-0.5f, "Routine 0:00"},
                {-75, "Routine 0:00"}};
  r.setRunning(true, r.runningFlow());
  for (const auto& k : kCases) {
    r.setSecondsLeft(k.secsLeft);
    r.writeRoutineLabel();
    EXPECT_EQ(label(), k.label) << k.secsLeft;
  }
}

// A routine's length is what its exercises take (about 746 s for the flow routine, 757 s for the
// guided one), whatever the routine dropdown says; the whole runs are in RoutineRun_test.cpp.
TEST_F(Routines, ARoutinesLengthIsWhatItsExercisesTakeWhateverTheRoutineDropdownSays) {
  t->exerciseDropdown.dropdown().setValue(5);
  EXPECT_EQ(r.exercise(), 5);
  r.startFlow();
  EXPECT_EQ(r.exercise(), 0);
  EXPECT_NEAR(r.lengthSeconds(), 746.0f, 1.0f);
  EXPECT_EQ(r.secondsLeft(), r.lengthSeconds());
  EXPECT_TRUE(r.runningFlow());
  EXPECT_EQ(t->cycle.secondsLeft(), 1.0f);  // the first period ends after one second
  EXPECT_TRUE(buttonShown());
  t.frames(30);
  EXPECT_EQ(label(), "Routine 12:26");
  ASSERT_TRUE(t.press("BtnRoutine"));  // a press cancels
  EXPECT_FALSE(r.runningRoutine());
  EXPECT_FALSE(buttonShown());

  r.startRoutine();
  EXPECT_NEAR(r.lengthSeconds(), 757.0f, 1.0f);
  EXPECT_FALSE(r.runningFlow());
  EXPECT_TRUE(r.runningRoutine());
}

TEST_F(Routines, TheStepAfterExerciseNineCompletesAndTheNextStopsWithATwelveSecondPause) {
  r.startRoutine();
  r.setExercise(9);
  t.clearTrace();
  r.doNextExercise();
  EXPECT_EQ(t.events("log", "changeValueProgrammatically(9)").size(), 1u);
  EXPECT_EQ(r.exercise(), 10);
  EXPECT_TRUE(r.runningRoutine());

  r.doNextExercise();
  EXPECT_FALSE(r.runningRoutine());
  EXPECT_EQ(t->cycle.secondsLeft(), 12.0f);
  EXPECT_EQ(t->postureChoice.posture(), 9);  // Act.sit as a dropdown entry: praying
  EXPECT_EQ(t->viewingFace.viewFace(), ViewFace::Front);
  EXPECT_EQ(label(), "Start Routine");
  EXPECT_FALSE(buttonShown());
}

TEST_F(Routines, StoppingTheSleepTimerKeepsThePostureAndViewStoppingARoutineSitsAndFacesFront) {
  endIntroduction();
  t->postureChoice.changeValueProgrammatically(5);  // walking
  t->viewingFace.goToFace(ViewFace::Back);
  startSleepTimer(0, 0);
  r.stopRoutine(4);
  EXPECT_EQ(t->postureChoice.posture(), 6);
  EXPECT_EQ(t->viewingFace.viewFace(), ViewFace::Back);
  EXPECT_FALSE(r.timerMode());

  r.startFlow();
  r.stopRoutine(4);
  EXPECT_EQ(t->postureChoice.posture(), 9);
  EXPECT_EQ(t->viewingFace.viewFace(), ViewFace::Front);
  EXPECT_EQ(t->cycle.secondsLeft(), 4.0f);
}

TEST_F(Routines, TheRoutineButtonWithTheTimerPanelShownGivesUpTheTimerAndLeavesThePanelOpen) {
  r.showOptionsTimer();
  EXPECT_FALSE(buttonShown());  // nothing runs yet
  r.pushButton();
  EXPECT_FALSE(r.timerMode());
  EXPECT_TRUE(r.optionsShown());
  EXPECT_TRUE(node("BtnBackground").activeSelf());
  EXPECT_EQ(t->narrator.caption().text(), "");
}

TEST_F(Routines, TheRoutineButtonWhileNothingRunsEndsTheIntroduction) {
  ASSERT_TRUE(t->narrator.introShowing());
  r.pushButton();
  EXPECT_FALSE(node("txtTitle").activeSelf());  // on to the walk through the information panel
  EXPECT_FALSE(t->directionInput.startingFrames());
}

}  // namespace
}  // namespace cr

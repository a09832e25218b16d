// The routine button's start-up state, the timer options panel, the flow buttons and video mode.
#include "chakra/CentreCycle.h"
#include "routines/RoutineRunner.h"
#include "routines/TimerCancelButton.h"
#include "routines/TimerStartButton.h"
#include "shell/ShellFixture.h"

namespace cr {
namespace {

using RoutineOptions = test::ShellTest;

TEST_F(RoutineOptions, AfterStartUpTheButtonThePanelAndTheInfoPicturesAreAway) {
  const RoutineRunner& r = t->routines;
  EXPECT_FALSE(r.image().enabled());
  EXPECT_FALSE(r.labelNode().activeSelf());
  // With its picture disabled the button cannot be reached, so the press reports false. The label
  // already holds its idle text although its node is inactive.
  EXPECT_FALSE(t.press("BtnRoutine"));
  EXPECT_EQ(r.label().text(), "Start Routine");
  for (const char* n :
       {"BtnBackground", "BtnCancel", "BtnStartRoutine", "BgTextTimer", "DdownHours", "DdownMins",
        "RawImagePostureInfo", "RawImageViewInfo", "RawImageAvatarInfo", "bgPlaneBehindVideo"})
    EXPECT_FALSE(node(n).activeSelf()) << n;
  EXPECT_EQ(r.exercise(), 0);  // the routine dropdown's start-up
}

TEST_F(RoutineOptions, TheTimerPanelStopsTimeUntilItIsGivenUp) {
  endIntroduction();
  ASSERT_TRUE(t.press("BtnOptions"));
  ASSERT_TRUE(t.press("BtnSleepTimer"));
  const RoutineRunner& r = t->routines;
  EXPECT_TRUE(r.optionsShown());
  // Timer mode is on as soon as the panel shows, before Start is pressed, so it does not by itself
  // mean that a count-down is running.
  EXPECT_TRUE(r.timerMode());
  EXPECT_EQ(timeScale(), 0.0f);
  EXPECT_EQ(t->timerCancelButton.label().text(), "Don't Use Timer");
  EXPECT_EQ(t->timerStartButton.label().text(), "Start");
  for (const char* n :
       {"BtnBackground", "BtnCancel", "BtnStartRoutine", "BgTextTimer", "DdownHours", "DdownMins"})
    EXPECT_TRUE(node(n).reachable()) << n;
  // The cycle's count-down serves as the probe for stopped time: with the time scale at 0, five
  // seconds of frames must leave it exactly as it was.
  const float timeLeft = t->cycle.secondsLeft();
  t.run(5);
  EXPECT_EQ(t->cycle.secondsLeft(), timeLeft);

  // Cancel undoes all three together: the panel, timer mode and the stopped time.
  ASSERT_TRUE(t.press("BtnCancel"));
  EXPECT_FALSE(r.optionsShown());
  EXPECT_FALSE(r.timerMode());
  EXPECT_EQ(timeScale(), 1.0f);
  EXPECT_FALSE(node("BgTextTimer").activeSelf());
}

TEST_F(RoutineOptions, YesAndNoBothStartTheFlowRoutine) {
  for (const char* b : {"BtnYes", "BtnNo"}) {
    // Without this stop the flow started by BtnYes would still be running in the second pass, and
    // the check after BtnNo would hold whatever that button did.
    t->routines.stopRoutine(4);
    // An inactive button refuses a press, so each is shown by hand first.
    node(b).setActive(true);
    ASSERT_TRUE(t.press(b)) << b;
    EXPECT_TRUE(t->routines.runningFlow()) << b;
  }
}

TEST_F(RoutineOptions, StartVideoWithoutAPlayerHidesThreeControlsAndThenIgnoresTheRoutineButton) {
  RoutineRunner& r = t->routines;
  r.startVideo();
  EXPECT_TRUE(r.videoMode());
  EXPECT_TRUE(node("bgPlaneBehindVideo").activeSelf());
  EXPECT_EQ(r.label().text(), "Stop Video");
  for (const char* n : {"DdownPosture", "DdownAvatar", "BtnFrontBack"}) {
    ASSERT_TRUE(node(n).valid()) << n;
    EXPECT_EQ(node(n).group().alpha(), 0.0f) << n;
    EXPECT_FALSE(node(n).reachable()) << n;
    EXPECT_TRUE(node(n).activeSelf()) << n;  // still there, only faded out
  }
  // Called directly, not through a press, so the result does not depend on whether the button can
  // be reached.
  r.pushButton();
  EXPECT_TRUE(r.videoMode());
  EXPECT_EQ(r.label().text(), "Stop Video");
  r.showUIElements_();
  EXPECT_EQ(node("DdownAvatar").group().alpha(), 1.0f);
}

TEST_F(RoutineOptions, EachInfoPictureComesAloneTheRoutinePictureBesideThem) {
  RoutineRunner& r = t->routines;
  // Shown first on purpose: the routine picture has to outlast the posture and view pictures,
  // while the view picture replaces the posture one.
  r.showRoutineInfo();
  r.showPostureInfo();
  r.showViewInfo();
  EXPECT_FALSE(node("RawImagePostureInfo").activeSelf());
  EXPECT_TRUE(node("RawImageViewInfo").activeSelf());
  EXPECT_TRUE(node("RawImageRoutineInfo").activeSelf());
  r.showAvatarInfo();
  EXPECT_FALSE(node("RawImageViewInfo").activeSelf());
  EXPECT_TRUE(node("RawImageAvatarInfo").activeSelf());
}

}  // namespace
}  // namespace cr

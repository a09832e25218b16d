// The 12-second cycle: its rhythm through the modes, expiry, pause and holds, percent and the
// mid-period check. The cycle's own step is driven directly so other components cannot interfere.
#include <gtest/gtest.h>

#include "chakra/CentreCycle.h"
#include "components/AppConfig.h"
#include "figures/ActivityCodes.h"
#include "figures/ActivityPanelButton.h"
#include "figures/PostureChoice.h"
#include "narration/IntroDescription.h"
#include "narration/Narrator.h"
#include "platform/ChakraCatalogue.h"
#include "routines/RoutineRunner.h"
#include "shell/PauseButton.h"
#include "shell/RestartButton.h"
#include "support/TestApp.h"

namespace cr {
namespace {

class ChakraCycle : public ::testing::Test {
 protected:
  test::TestApp t;
  CentreCycle& c = t->cycle;

  // One frame of `dt` seconds in which only the cycle's step runs.
  void cycleFrame(float dt = 1.0f / 60.0f) {
    t->beginFrame(dt);
    c.update();
  }
};

TEST_F(ChakraCycle, StartValuesBeforeStartUp) {
  test::TestApp fresh(test::testConfig(), /*start=*/false);
  const CentreCycle& k = fresh->cycle;
  EXPECT_EQ(k.secondsLeft(), 12.0f);
  EXPECT_EQ(k.referenceSeconds(), 12.0f);
  EXPECT_EQ(k.periodSeconds(), 12.0f);
  EXPECT_EQ(k.pressSeconds(), 0.5f);
  EXPECT_EQ(k.periodsPerMode(), 3);
  EXPECT_EQ(k.xzFactor, 0.09f);
  EXPECT_EQ(k.centre(), 0);
}

TEST_F(ChakraCycle, StartUpPicksACentreAndEntersFollowMode) {
  EXPECT_GE(c.centre(), 1);
  EXPECT_LE(c.centre(), 7);
  EXPECT_EQ(c.mode(), CycleMode::Follow);
  EXPECT_EQ(c.periodsLeftInMode(), 3);
  // White first, then the first centre's colour from the centre choice.
  EXPECT_EQ(c.colour(), kCentres[c.centre() - 1].colour);

  // The cycle's own start-up gives the marker its small scale; the camera's start-up, which comes
  // later, re-places the markers at their working size.
  test::TestApp fresh(test::testConfig(), /*start=*/false);
  fresh->cycle.start();
  EXPECT_EQ(fresh->cycle.gameObject().localScale(), (Vector3{0.02f, 0.02f, 0.02f}));
}

TEST_F(ChakraCycle, RhythmIsThreeQuestionThreeFollowThreeMoveOneSwayThenIntroduction) {
  // From follow mode with three periods left: two more follow steps, then the modes in turn.
  std::vector<CycleMode> modes;
  std::vector<float> nums;
  int introsAt = -1;
  for (int i = 0; i < 12; ++i) {
    c.nextChakraNum();
    modes.push_back(c.mode());
    nums.push_back(c.awareness().number);
    if (c.mode() == CycleMode::Sway && c.periodsLeftInMode() == 1 && introsAt < 0) introsAt = i;
  }
  using enum CycleMode;
  const std::vector<CycleMode> expected = {Follow, Follow, Move,     Move,     Move,   Sway,
                                           Sway,   Question, Question, Question, Follow, Follow};
  EXPECT_EQ(modes, expected);
  EXPECT_EQ(introsAt, 6);  // the second sway period starts the introduction
  for (size_t i = 0; i < modes.size(); ++i) {
    if (modes[i] == CycleMode::Follow) {
      EXPECT_GE(nums[i], 0.0f);
      EXPECT_LE(nums[i], 9.0f);
      EXPECT_EQ(nums[i], static_cast<float>(static_cast<int>(nums[i])));
    } else {
      EXPECT_EQ(nums[i], -3.0f);
    }
  }
}

TEST_F(ChakraCycle, FollowModeDrawsOnlyDirectionsZeroToNine) {
  bool sawNine = false;
  for (int i = 0; i < 400; ++i) {
    c.leaveTour();
    c.setMode(CycleMode::Follow, 3);
    c.nextChakraNum();
    ASSERT_GE(c.awareness().number, 0.0f);
    ASSERT_LE(c.awareness().number, 9.0f);
    sawNine |= c.awareness().number == 9.0f;
  }
  EXPECT_TRUE(sawNine);
}

TEST_F(ChakraCycle, ExpiryComesOnTheFirstFrameStrictlyBelowZero) {
  t->narrator.setIntroShowing(false);
  c.leaveTour();
  c.stopTransition();
  c.setMode(CycleMode::Follow, 3);
  c.restartTimer(0.5f);
  cycleFrame(0.25f);
  cycleFrame(0.25f);  // exactly 0: not yet
  EXPECT_EQ(c.secondsLeft(), 0.0f);
  EXPECT_EQ(c.periodsLeftInMode(), 3);
  cycleFrame(0.25f);
  EXPECT_EQ(c.secondsLeft(), 12.0f);  // restarts from 12, not 12 less the overshoot
  EXPECT_EQ(c.periodsLeftInMode(), 2);
  EXPECT_FALSE(c.midPeriodChecked());
}

TEST_F(ChakraCycle, PauseStopsTimerAndSwingClockWhileHoldsStopOnlyTheTimer) {
  c.stopTransition();
  c.restartTimer(6);
  c.setSwingSeconds(1);
  t->pause.pushButton();
  t.platform().time.setTimeScale(1);  // the pause flag alone holds the cycle
  cycleFrame(0.1f);
  EXPECT_EQ(c.secondsLeft(), 6.0f);
  EXPECT_EQ(c.swingSeconds(), 1.0f);
  t->pause.pushButton();

  auto holdAll = [&](bool intro, bool activity, bool description) {
    t->narrator.setIntroShowing(intro);
    activity ? t->activityButton.showPanel() : t->activityButton.hidePanel();
    description ? t->introDescription.showPanel() : t->introDescription.hidePanel();
  };
  struct Hold {
    const char* what;
    bool intro, activity, description;
  } holds[] = {{"introduction", true, false, false},
               {"activity panel", false, true, false},
               {"description panel", false, false, true}};
  for (const Hold& h : holds) {
    SCOPED_TRACE(h.what);
    holdAll(h.intro, h.activity, h.description);
    const float before = c.swingSeconds();
    cycleFrame(0.1f);
    EXPECT_EQ(c.secondsLeft(), 6.0f);
    EXPECT_FLOAT_EQ(c.swingSeconds(), before + 0.1f);
  }
}

TEST_F(ChakraCycle, TransitionsCountFramesAndTheLastStepFrameDoesNothingMore) {
  t->narrator.setIntroShowing(false);
  c.startTransition(2);
  c.restartTimer(6);
  cycleFrame(0.1f);  // a step: the timer runs
  EXPECT_FLOAT_EQ(c.secondsLeft(), 5.9f);
  cycleFrame(0.1f);  // steps reach 0: the timer stands this frame
  EXPECT_FALSE(c.gliding());
  EXPECT_FLOAT_EQ(c.secondsLeft(), 5.9f);
}

TEST_F(ChakraCycle, SettingSwayWithTwoLeftAndTimerZeroStartsIntroductionOnNextFrame) {
  t->narrator.setIntroShowing(false);
  c.stopTransition();
  c.leaveTour();
  c.setMode(CycleMode::Sway, 2);
  c.restartTimer(0);
  t->restartButton.pushButton();  // leaves the cycle as set above, with the restart flag raised
  cycleFrame();
  EXPECT_EQ(c.mode(), CycleMode::Sway);
  EXPECT_EQ(c.periodsLeftInMode(), 1);
  EXPECT_FALSE(t->restartButton.restarted());  // consumed by the start of the introduction
}

TEST_F(ChakraCycle, PercentAfterShorteningTheDelay) {
  t->narrator.setIntroShowing(false);
  c.stopTransition();
  c.shortenDelayTime();
  EXPECT_EQ(c.referenceSeconds(), 0.5f);
  EXPECT_EQ(c.periodSeconds(), 12.0f);
  struct Case {
    float timeLeftBefore, percent;
  } cases[] = {{12.0f, 1.0f}, {0.5f, 1.0f}, {0.375f, 0.5f}, {0.25f, 0.0f}, {0.125f, 0.5f}, {0.0f, 1.0f}};
  for (const Case& k : cases) {
    c.restartTimer(k.timeLeftBefore);
    c.setMidPeriodChecked(true);
    cycleFrame(0.0f);
    EXPECT_NEAR(c.periodPhase(), k.percent, 1e-5) << "timeLeft " << k.timeLeftBefore;
  }
  // The mid-period check now waits for less than 0.25 s.
  c.restartTimer(0.3f);
  c.setMidPeriodChecked(false);
  cycleFrame(0.0f);
  EXPECT_FALSE(c.midPeriodChecked());
  cycleFrame(0.1f);
  EXPECT_TRUE(c.midPeriodChecked());
}

TEST_F(ChakraCycle, TourExpiryLeavesModesAlone) {
  c.setTourMode(TourMode::Random);
  c.startTour();
  c.setMode(CycleMode::Move, 2);
  c.nextChakraNum();
  EXPECT_EQ(c.mode(), CycleMode::Move);
  EXPECT_EQ(c.periodsLeftInMode(), 2);
}

TEST_F(ChakraCycle, PeriodLineReadsTheRoutineAndPostureState) {
  t->routines.setRunning(t->routines.runningRoutine(), true);
  t->postureChoice.setPosture(8);
  EXPECT_EQ(c.periodLine(),
            "Chakra Update() BtnRoutine.doingRoutineIntro=False .doingRoutine=False .doingFlow=True "
            "Explain.poseSaid=False DdownPosture.postureChangedtoTaiChiYogaUpBodyLowBody=False "
            "DdownPosture.value=8");
}

TEST_F(ChakraCycle, StopRandomModeAndTheUncalledStarters) {
  // From a state the stop must change: awareness on the ground heading up, in random mode, with a
  // count-down other than the one the stop sets.
  c.startAtGround();
  c.startRandomMode();
  ASSERT_TRUE(c.inRandomMode());
  ASSERT_EQ(c.heading(), 1);
  ASSERT_NE(c.secondsLeft(), 3.0f);
  c.stopRandomMode(3);
  EXPECT_FALSE(c.inRandomMode());
  EXPECT_EQ(c.randomSteps(), 0);
  EXPECT_EQ(c.awareness().number, -2.0f);
  EXPECT_EQ(c.heading(), -1);
  EXPECT_EQ(c.secondsLeft(), 3.0f);
  c.startAtGround();
  EXPECT_EQ(c.awareness().number, -1.0f);
  EXPECT_EQ(c.heading(), 1);
  for (int i = 0; i < 50; ++i) {
    c.startAtRandomChakra();
    ASSERT_GE(c.awareness().number, -1.0f);
    ASSERT_LE(c.awareness().number, 8.0f);
    ASSERT_TRUE(c.heading() == 1 || c.heading() == -1);
  }
  c.setSwingSeconds(1.92f * 1.5707964f);
  EXPECT_NEAR(c.newPingPong(), 1.0f, 1e-6);
}

TEST_F(ChakraCycle, FlowCountLimitsFollowTheExercise) {
  struct Case {
    int exercise, limit;
  } cases[] = {{ActivityCodes::lowerBody, 5}, {ActivityCodes::yoga, 11}, {ActivityCodes::taiChi, 7}, {ActivityCodes::sit, 5}, {ActivityCodes::qiGong, 5}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.exercise);
    t->postureChoice.setActivity(k.exercise);
    c.setRoutinePeriods(2);
    int counted = 0;
    while (c.routinePeriods() != 0 && counted < 20) {
      c.countChakraCyclesFlow();
      ++counted;
    }
    EXPECT_EQ(counted, k.limit - 2);
  }
  // Prayer has no limit: the count only grows.
  t->postureChoice.setActivity(ActivityCodes::pray);
  c.setRoutinePeriods(2);
  for (int i = 0; i < 20; ++i) c.countChakraCyclesFlow();
  EXPECT_EQ(c.routinePeriods(), 22);
}

}  // namespace
}  // namespace cr

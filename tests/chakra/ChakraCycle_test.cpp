// The 12-second cycle: its rhythm through the modes, expiry, pause and holds, percent and the
// mid-period check. The cycle's own step is driven directly so other components cannot interfere.
#include <gtest/gtest.h>

#include "chakra/CentreCycle.h"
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
  EXPECT_EQ(k.timeLeft, 12.0f);
  EXPECT_EQ(k.delayTime, 12.0f);
  EXPECT_EQ(k.delayTimeChakra, 12.0f);
  EXPECT_EQ(k.delayTimePress, 0.5f);
  EXPECT_EQ(k.chakrasPerMode, 3);
  EXPECT_EQ(k.xzFactor, 0.09f);
  EXPECT_EQ(k.centerNum, 0);
}

TEST_F(ChakraCycle, StartUpPicksACentreAndEntersFollowMode) {
  EXPECT_GE(c.centerNum, 1);
  EXPECT_LE(c.centerNum, 7);
  EXPECT_EQ(c.chakraMode, 1);
  EXPECT_EQ(c.chakrasLeftThisMode, 3);
  // White first, then the first centre's colour from the centre choice.
  EXPECT_EQ(c.chakraColor, kCentres[c.centerNum - 1].colour);

  // The cycle's own start-up gives the marker its small scale; the camera's start-up, which comes
  // later, re-places the markers at their working size.
  test::TestApp fresh(test::testConfig(), /*start=*/false);
  fresh->cycle.start();
  EXPECT_EQ(fresh->cycle.object_.localScale(), (Vector3{0.02f, 0.02f, 0.02f}));
}

TEST_F(ChakraCycle, RhythmIsThreeQuestionThreeFollowThreeMoveOneSwayThenIntroduction) {
  // From follow mode with three periods left: two more follow steps, then the modes in turn.
  std::vector<int> modes;
  std::vector<float> nums;
  int introsAt = -1;
  for (int i = 0; i < 12; ++i) {
    c.nextChakraNum();
    modes.push_back(c.chakraMode);
    nums.push_back(c.chakraNum);
    if (c.chakraMode == 3 && c.chakrasLeftThisMode == 1 && introsAt < 0) introsAt = i;
  }
  std::vector<int> expected = {1, 1, 2, 2, 2, 3, 3, 0, 0, 0, 1, 1};
  EXPECT_EQ(modes, expected);
  EXPECT_EQ(introsAt, 6);  // the second sway period starts the introduction
  for (size_t i = 0; i < modes.size(); ++i) {
    if (modes[i] == 1) {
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
    c.doingTour = false;
    c.chakraMode = 1;
    c.chakrasLeftThisMode = 3;
    c.nextChakraNum();
    ASSERT_GE(c.chakraNum, 0.0f);
    ASSERT_LE(c.chakraNum, 9.0f);
    sawNine |= c.chakraNum == 9.0f;
  }
  EXPECT_TRUE(sawNine);
}

TEST_F(ChakraCycle, ExpiryComesOnTheFirstFrameStrictlyBelowZero) {
  t->narrator.sayingIntro = false;
  c.doingTour = false;
  c.isTransitioning = false;
  c.chakraMode = 1;
  c.chakrasLeftThisMode = 3;
  c.timeLeft = 0.5f;
  cycleFrame(0.25f);
  cycleFrame(0.25f);  // exactly 0: not yet
  EXPECT_EQ(c.timeLeft, 0.0f);
  EXPECT_EQ(c.chakrasLeftThisMode, 3);
  cycleFrame(0.25f);
  EXPECT_EQ(c.timeLeft, 12.0f);  // restarts from 12, not 12 less the overshoot
  EXPECT_EQ(c.chakrasLeftThisMode, 2);
  EXPECT_FALSE(c.checkedMidTime);
}

TEST_F(ChakraCycle, PauseStopsTimerAndSwingClockWhileHoldsStopOnlyTheTimer) {
  c.isTransitioning = false;
  c.timeLeft = 6;
  c.time_ = 1;
  t->pause.isPaused = true;
  cycleFrame(0.1f);
  EXPECT_EQ(c.timeLeft, 6.0f);
  EXPECT_EQ(c.time_, 1.0f);
  t->pause.isPaused = false;

  struct Hold {
    const char* what;
    bool* flag;
  } holds[] = {{"introduction", &t->narrator.sayingIntro},
               {"activity panel", &t->activityButton.panelOpen},
               {"description panel", &t->introDescription.panelOpen}};
  for (const Hold& h : holds) {
    SCOPED_TRACE(h.what);
    t->narrator.sayingIntro = t->activityButton.panelOpen = t->introDescription.panelOpen = false;
    *h.flag = true;
    const float before = c.time_;
    cycleFrame(0.1f);
    EXPECT_EQ(c.timeLeft, 6.0f);
    EXPECT_FLOAT_EQ(c.time_, before + 0.1f);
  }
}

TEST_F(ChakraCycle, TransitionsCountFramesAndTheLastStepFrameDoesNothingMore) {
  t->narrator.sayingIntro = false;
  c.isTransitioning = true;
  c.transStepsLeft = 2;
  c.timeLeft = 6;
  cycleFrame(0.1f);  // a step: the timer runs
  EXPECT_FLOAT_EQ(c.timeLeft, 5.9f);
  cycleFrame(0.1f);  // steps reach 0: the timer stands this frame
  EXPECT_FALSE(c.isTransitioning);
  EXPECT_FLOAT_EQ(c.timeLeft, 5.9f);
}

TEST_F(ChakraCycle, SettingSwayWithTwoLeftAndTimerZeroStartsIntroductionOnNextFrame) {
  t->narrator.sayingIntro = false;
  c.isTransitioning = false;
  c.doingTour = false;
  c.chakraMode = 3;
  c.chakrasLeftThisMode = 2;
  c.timeLeft = 0;
  t->restartButton.restartPressed = true;
  cycleFrame();
  EXPECT_EQ(c.chakraMode, 3);
  EXPECT_EQ(c.chakrasLeftThisMode, 1);
  EXPECT_FALSE(t->restartButton.restartPressed);  // consumed by the start of the introduction
}

TEST_F(ChakraCycle, PercentAfterShorteningTheDelay) {
  t->narrator.sayingIntro = false;
  c.isTransitioning = false;
  c.shortenDelayTime();
  EXPECT_EQ(c.delayTime, 0.5f);
  EXPECT_EQ(c.delayTimeChakra, 12.0f);
  struct Case {
    float timeLeftBefore, percent;
  } cases[] = {{12.0f, 1.0f}, {0.5f, 1.0f}, {0.375f, 0.5f}, {0.25f, 0.0f}, {0.125f, 0.5f}, {0.0f, 1.0f}};
  for (const Case& k : cases) {
    c.timeLeft = k.timeLeftBefore;
    c.checkedMidTime = true;
    cycleFrame(0.0f);
    EXPECT_NEAR(c.percent, k.percent, 1e-5) << "timeLeft " << k.timeLeftBefore;
  }
  // The mid-period check now waits for less than 0.25 s.
  c.timeLeft = 0.3f;
  c.checkedMidTime = false;
  cycleFrame(0.0f);
  EXPECT_FALSE(c.checkedMidTime);
  cycleFrame(0.1f);
  EXPECT_TRUE(c.checkedMidTime);
}

TEST_F(ChakraCycle, TourExpiryLeavesModesAlone) {
  c.doingTour = true;
  c.tourMode = 0;
  c.chakraMode = 2;
  c.chakrasLeftThisMode = 2;
  c.nextChakraNum();
  EXPECT_EQ(c.chakraMode, 2);
  EXPECT_EQ(c.chakrasLeftThisMode, 2);
}

TEST_F(ChakraCycle, PeriodLineReadsTheRoutineAndPostureState) {
  t->routines.doingFlow = true;
  t->postureChoice.value = 8;
  EXPECT_EQ(c.periodLine(),
            "Chakra Update() BtnRoutine.doingRoutineIntro=False .doingRoutine=False .doingFlow=True "
            "Explain.poseSaid=False DdownPosture.postureChangedtoTaiChiYogaUpBodyLowBody=False "
            "DdownPosture.value=8");
}

TEST_F(ChakraCycle, StopRandomModeAndTheUncalledStarters) {
  c.randomMode = true;
  c.randomCount = 4;
  c.stopRandomMode(3);
  EXPECT_FALSE(c.randomMode);
  EXPECT_EQ(c.randomCount, 0);
  EXPECT_EQ(c.chakraNum, -2.0f);
  EXPECT_EQ(c.deltaChakra, -1);
  EXPECT_EQ(c.timeLeft, 3.0f);
  c.startAtGround();
  EXPECT_EQ(c.chakraNum, -1.0f);
  EXPECT_EQ(c.deltaChakra, 1);
  for (int i = 0; i < 50; ++i) {
    c.startAtRandomChakra();
    ASSERT_GE(c.chakraNum, -1.0f);
    ASSERT_LE(c.chakraNum, 8.0f);
    ASSERT_TRUE(c.deltaChakra == 1 || c.deltaChakra == -1);
  }
  c.time_ = 1.92f * 1.5707964f;
  EXPECT_NEAR(c.newPingPong(), 1.0f, 1e-6);
}

TEST_F(ChakraCycle, FlowCountLimitsFollowTheExercise) {
  struct Case {
    int exercise, limit;
  } cases[] = {{ActivityCodes::lowerBody, 5}, {ActivityCodes::yoga, 11}, {ActivityCodes::taiChi, 7}, {ActivityCodes::sit, 5}, {ActivityCodes::qiGong, 5}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.exercise);
    t->postureChoice.exercise = k.exercise;
    c.chakraCycleCount = 2;
    int counted = 0;
    while (c.chakraCycleCount != 0 && counted < 20) {
      c.countChakraCyclesFlow();
      ++counted;
    }
    EXPECT_EQ(counted, k.limit - 2);
  }
  // Prayer has no limit: the count only grows.
  t->postureChoice.exercise = ActivityCodes::pray;
  c.chakraCycleCount = 2;
  for (int i = 0; i < 20; ++i) c.countChakraCyclesFlow();
  EXPECT_EQ(c.chakraCycleCount, 22);
}

}  // namespace
}  // namespace cr

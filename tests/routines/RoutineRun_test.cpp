// A routine left to itself: the period ends of the chakra cycle move it from exercise to exercise
// until it is complete, without the introduction coming back and without stalling at prayer.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "chakra/CentreCycle.h"
#include "figures/PostureChoice.h"
#include "narration/Narrator.h"
#include "routines/RoutineRunner.h"
#include "shell/ShellFixture.h"

namespace cr {
namespace {

class RoutineRun : public test::ShellTest {
 protected:
  struct Walk {
    std::vector<int> exercises;  // each exercise number the routine went through, in order
    std::set<int> postures;      // every posture number taken on the way
    bool introduction = false;   // the introduction came back
    double seconds = 0;          // until the routine stopped
    // The routine label's count-down against the time the routine in fact had left, in seconds:
    // the largest gap over the run, and the last count-down shown before the routine ended.
    double worstGap = 0;
    int lastShown = -1;
  };

  static int shownSeconds(const std::string& label) {
    int m = 0, s = 0;
    return std::sscanf(label.c_str(), "Routine %d:%d", &m, &s) == 2 ? m * 60 + s : -1;
  }

  Walk walk(double limitSeconds) {
    Walk w;
    const double start = t.platform().time.unscaledTime();
    std::vector<std::pair<double, int>> shown;  // (time, seconds on the label)
    while (t->routines.doingRoutine && t.platform().time.unscaledTime() - start < limitSeconds) {
      t.frames(1, 1.0f / 30);
      if (t->routines.doingRoutine)
        shown.emplace_back(t.platform().time.unscaledTime(), shownSeconds(t->routines.text_.text()));
      if (w.exercises.empty() || w.exercises.back() != t->routines.routineExercise)
        w.exercises.push_back(t->routines.routineExercise);
      w.postures.insert(t->postureChoice.value);
      w.introduction |= t->narrator.sayingIntro;
    }
    w.seconds = t.platform().time.unscaledTime() - start;
    const double end = t.platform().time.unscaledTime();
    for (const auto& [when, secs] : shown) w.worstGap = std::max(w.worstGap, std::fabs(end - when - secs));
    if (!shown.empty()) w.lastShown = shown.back().second;
    return w;
  }
};

TEST_F(RoutineRun, AFlowRoutineFromTheOptionsMenuRunsThroughItsExercisesToTheEnd) {
  ASSERT_TRUE(t.press("BtnOptions"));
  ASSERT_TRUE(t.press("BtnStartFlow"));
  ASSERT_TRUE(t->routines.doingFlow);
  t.clearTrace();
  const Walk w = walk(1200);

  EXPECT_FALSE(t->routines.doingRoutine) << "still at exercise " << t->routines.routineExercise;
  EXPECT_EQ(w.exercises, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  for (int posture = 2; posture <= 9; ++posture) EXPECT_TRUE(w.postures.count(posture)) << posture;
  EXPECT_FALSE(w.postures.count(1)) << "the introduction's posture";
  EXPECT_FALSE(w.introduction);
  EXPECT_EQ(t.events("text", "\"node\":\"Text\",\"value\":\"You Completed the Routine!\"").size(), 1u);
  // The count-down shows the time the routine has left and reaches zero as it ends.
  EXPECT_LT(w.worstGap, 1.5);
  EXPECT_EQ(w.lastShown, 0);
  EXPECT_EQ(t->routines.text_.text(), "Start Routine");
}

TEST_F(RoutineRun, AGuidedRoutineFromTheOptionsMenuAlsoEndsByItself) {
  ASSERT_TRUE(t.press("BtnOptions"));
  ASSERT_TRUE(t.press("BtnGuidedRoutine"));
  ASSERT_TRUE(t->routines.doingRoutine);
  ASSERT_FALSE(t->routines.doingFlow);
  const Walk w = walk(2100);
  EXPECT_FALSE(t->routines.doingRoutine);
  EXPECT_EQ(w.exercises.back(), 10);
  EXPECT_LT(w.worstGap, 1.5);
  EXPECT_EQ(w.lastShown, 0);
  EXPECT_FALSE(w.introduction);
  for (int posture = 2; posture <= 9; ++posture) EXPECT_TRUE(w.postures.count(posture)) << posture;
}

TEST_F(RoutineRun, EachPeriodEndIsCountedOnceAndOnlyWhileARoutineRuns) {
  endIntroduction();
  t.run(30);
  EXPECT_EQ(t->cycle.chakraCycleCount, 0);
  t->routines.startFlow();
  t.run(1.1);  // the first period ends after one second
  EXPECT_EQ(t->cycle.chakraCycleCount, 1);
  ASSERT_TRUE(t.press("BtnPause"));
  t.run(30);
  EXPECT_EQ(t->cycle.chakraCycleCount, 1);
  ASSERT_TRUE(t.press("BtnPause"));
  t.run(12);
  EXPECT_EQ(t->cycle.chakraCycleCount, 2);
}

}  // namespace
}  // namespace cr

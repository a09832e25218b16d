// The routines as a user meets them: the program run headless over a script, read from its trace.
#include <gtest/gtest.h>

#include "shell/HeadlessRun.h"

namespace cr {
namespace {

using test::HeadlessTrace;

TEST(RoutineScenario, ASleepTimerFromTheOptionsMenuCountsDownAndQuitsAtZero) {
  const HeadlessTrace run = test::runScript("routines/scripts/sleep_timer.script", 330);
  ASSERT_EQ(run.status, 0);
  EXPECT_EQ(run.events("log", {"secsLeft=300"}).size(), 1u);
  for (const char* label : {"Sleep in 4:59", "Sleep in 2:30", "Sleep in 0:01"})
    EXPECT_EQ(run.events("text", {"BtnRoutineLabel", label}).size(), 1u) << label;
  const auto quit = run.events("quit");
  ASSERT_EQ(quit.size(), 1u);
  EXPECT_NEAR(HeadlessTrace::u(quit[0]), 5 + 300, 0.1);
  EXPECT_EQ(run.events("text", {"BtnRoutineLabel", "Start Routine"}).size(), 1u);  // cleared first
}

TEST(RoutineScenario, AFlowRoutineFromTheOptionsMenuWalksThroughItsExercisesToItsEnd) {
  const HeadlessTrace run = test::runScript("routines/scripts/flow_routine.script", 900);
  ASSERT_EQ(run.status, 0);
  EXPECT_EQ(run.events("input", {"BtnStartFlow", "\"ignored\":false"}).size(), 1u);
  for (const char* line : {"Continue with Yoga.", "Continue with Tai Chi.", "Continue with Chi Gong.",
                           "Continue with Walking Backwards.", "Continue with Walking.",
                           "Continue with Standing.", "Continue with Prayer.", "You Completed the Routine!"})
    EXPECT_FALSE(run.events("text", {"\"Text\"", line}).empty()) << line;
  const auto done = run.events("text", {"You Completed the Routine!"});
  ASSERT_FALSE(done.empty());
  const double doneAt = HeadlessTrace::u(done.front());
  // The introduction did not come back during the routine, and the routine ended on its own.
  for (const auto& l : run.events("active", {"\"imgBgIntro\"", "\"value\":true"})) {
    const double at = HeadlessTrace::u(l);
    EXPECT_TRUE(at < 3 || at > doneAt) << at;
  }
  const auto ended = run.events("text", {"BtnRoutineLabel", "\"value\":\"Start Routine\""});
  ASSERT_FALSE(ended.empty());
  EXPECT_GT(HeadlessTrace::u(ended.back()), doneAt);
  EXPECT_LT(HeadlessTrace::u(ended.back()), 3 + 891);
}

}  // namespace
}  // namespace cr

// The routines as a user meets them: the program run headless over a script, read from its trace.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "shell/HeadlessRun.h"

namespace cr {
namespace {

using test::HeadlessTrace;

// The value of a trace line's "value" number.
double value(const std::string& line) {
  const auto at = line.find("\"value\":");
  return at == std::string::npos ? -1 : std::strtod(line.c_str() + at + 8, nullptr);
}

TEST(RoutineScenario, ASleepTimerCountsDownBehindAPanelFadesEverySoundRingsTheBowlAndQuits) {
  const HeadlessTrace run = test::runScript("routines/scripts/sleep_timer.script", 340);
  ASSERT_EQ(run.status, 0);
  EXPECT_EQ(run.events("log", {"secsLeft=300"}).size(), 1u);
  // The exit-or-resume panel holds the practice from 60 s on; the timer counts on regardless.
  EXPECT_FALSE(run.events("timeScale", {"\"value\":0"}).empty());
  for (const char* label : {"Sleep in 4:59", "Sleep in 2:30", "Sleep in 0:01"})
    EXPECT_EQ(run.events("text", {"BtnRoutineLabel", label}).size(), 1u) << label;
  const double end = 5 + 300;
  const auto cleared = run.events("text", {"BtnRoutineLabel", "Start Routine"});
  ASSERT_EQ(cleared.size(), 1u);  // the routine state is cleared first
  EXPECT_NEAR(HeadlessTrace::u(cleared[0]), end, 0.1);

  // Over the last minute the soundscape's effective volume falls in small steps, never rising,
  // from its level to silence; the voice falls with it.
  double last = -1, biggestStep = 0;
  int steps = 0;
  for (const auto& l : run.events("volume", {"\"myEnvSource\""})) {
    const double u = HeadlessTrace::u(l);
    if (u < end - 61) continue;
    const double v = value(l);
    if (last >= 0) {
      EXPECT_LE(v, last + 1e-9) << l;
      biggestStep = std::max(biggestStep, last - v);
    }
    EXPECT_GT(u, end - 60.5) << "the fade starts a minute before the end: " << l;
    last = v;
    ++steps;
  }
  EXPECT_GT(steps, 100);
  EXPECT_LT(biggestStep, 0.1 * 0.02) << "no step above 2 % of the soundscape's level";
  EXPECT_LT(last, 0.1 * 0.001);
  const auto voice = run.events("volume", {"\"myNoteSource\""});
  ASSERT_FALSE(voice.empty());
  EXPECT_LT(value(voice.back()), 0.001);

  // Then the bowl, once, and the program closes when it has rung out.
  const auto bowl = run.events("play", {"\"clip\":\"bowl1\""});
  ASSERT_EQ(bowl.size(), 1u);
  EXPECT_NEAR(HeadlessTrace::u(bowl[0]), end, 0.1);
  const auto quit = run.events("quit");
  ASSERT_EQ(quit.size(), 1u);
  EXPECT_GT(HeadlessTrace::u(quit[0]), end + 3);
  EXPECT_LT(HeadlessTrace::u(quit[0]), end + 16);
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

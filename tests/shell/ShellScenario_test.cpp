// The shell as a user meets it: the program run headless over a script, read from its trace.
#include <gtest/gtest.h>

#include "shell/HeadlessRun.h"

namespace cr {
namespace {

using test::HeadlessTrace;

TEST(ShellScenario, TheExitButtonQuits) {
  const HeadlessTrace run = test::runScript("shell/scripts/exit.script", 60);
  ASSERT_EQ(run.status, 0);
  ASSERT_EQ(run.events("timeScale", {"\"value\":0"}).size(), 1u);  // the panel stops time
  const auto quit = run.events("quit");
  ASSERT_EQ(quit.size(), 1u);
  EXPECT_NEAR(HeadlessTrace::u(quit[0]), 5, 0.05);
  EXPECT_LT(HeadlessTrace::u(run.lines.back()), 5.1);  // and the program is gone
}

TEST(ShellScenario, ThePauseFreezesTheCycle) {
  const HeadlessTrace run = test::runScript("shell/scripts/pause.script", 70);
  ASSERT_EQ(run.status, 0);
  EXPECT_EQ(run.events("text", {"BtnPauseLabel", "\"value\":\"Resume\""}).size(), 1u);
  EXPECT_EQ(run.events("text", {"BtnPauseLabel", "\"value\":\"Pause\""}).size(), 1u);
  // The cycle logs a line at each period end: some before the pause and after it, none during it.
  int before = 0, during = 0, after = 0;
  for (const auto& l : run.events("log", {"Chakra Update()"})) {
    const double u = HeadlessTrace::u(l);
    (u < 20 ? before : u <= 50 ? during : after) += 1;
  }
  EXPECT_GT(before, 0);
  EXPECT_EQ(during, 0);
  EXPECT_GT(after, 0);
}

}  // namespace
}  // namespace cr

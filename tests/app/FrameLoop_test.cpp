// The one frame every run has: the headless runner and the test fixture run the very same frames,
// a headless run rests the controls as a window does, and a scripted press reaches only what a
// user could reach at that moment, traced as ignored otherwise.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/Script.h"
#include "components/AppConfig.h"
#include "figures/ActivityPanelButton.h"
#include "narration/Narrator.h"
#include "shell/PauseButton.h"
#include "support/Run.h"
#include "support/TestApp.h"

namespace cr {
namespace {

// Into the practice, through the introduction, the exit panel and the activity panel, with presses
// on controls no user could reach in between: the start page covers the centres at first, the
// introduction's page the bar later, and an open panel keeps the presses to its own controls.
constexpr const char* kSession =
    "0.5 press btnC3\n"
    "1 press BtnStart\n"
    "1.5 press BtnPause\n"
    "4 press btnC5\n"
    "6 press BtnNext\n"
    "9 press BtnNext\n"
    "12 key Escape\n"
    "13 press BtnPause\n"
    "14 press btnResume\n"
    "16 click 960 540\n"
    "18 key Tab\n"
    "19 key Enter\n"
    "22 press BtnPause\n"
    "23 press BtnYoga\n"
    "25 press BtnPause\n";

std::vector<std::string> fileLines(const std::string& path) {
  std::vector<std::string> lines;
  std::ifstream in(path);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

std::vector<std::string> inputs(const std::vector<std::string>& trace) {
  std::vector<std::string> out;
  for (const std::string& l : trace)
    if (l.find("\"ev\":\"input\"") != std::string::npos) out.push_back(l.substr(l.find("\"verb\"")));
  return out;
}

TEST(FrameLoop, TheHeadlessRunnerAndTheTestFixtureRunTheSameFrames) {
  const std::string script = test::tempFile("frames-script.txt", kSession);
  const std::string tracePath = test::tempFile("frames.trace", "");
  const test::RunResult r = test::runProgram(
      {"--headless", "--seed", "9", "--fps", "30", "--frames", "900", "--assets", CHAKRA_ASSETS_DIR,
       "--help-site", "https://help.example.org", "--script", script, "--trace", tracePath});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::vector<std::string> runner = fileLines(tracePath);

  test::TestApp t(test::testConfig(9));
  t.play(ScriptPlayer(parseScript(kSession, "session").lines));
  t.frames(900, 1.0f / 30.0f);
  const std::vector<std::string>& fixture = t->platform.trace.lines();
  ASSERT_GT(runner.size(), 100u);
  ASSERT_EQ(runner.size(), fixture.size());
  for (size_t i = 0; i < runner.size(); ++i) ASSERT_EQ(runner[i], fixture[i]) << "trace line " << i + 1;

  // What no user could reach was left alone, and said so.
  EXPECT_EQ(inputs(runner),
            (std::vector<std::string>{
                R"("verb":"press","node":"btnC3","ignored":true})",  // under the start page
                R"("verb":"press","node":"BtnStart","ignored":false})",
                R"("verb":"press","node":"BtnPause","ignored":true})",  // under the introduction
                R"("verb":"press","node":"btnC5","ignored":false})",
                R"("verb":"press","node":"BtnNext","ignored":false})",
                R"("verb":"press","node":"BtnNext","ignored":false})",
                R"("verb":"key","key":"Escape","ignored":false})",
                R"("verb":"press","node":"BtnPause","ignored":true})",  // behind the exit panel
                R"("verb":"press","node":"btnResume","ignored":false})",
                R"("verb":"click","value":"960 540","ignored":true})",
                R"("verb":"key","key":"Tab","ignored":false})",         // to ActivityPanelButton
                R"("verb":"key","key":"Enter","ignored":false})",       // the activity panel
                R"("verb":"press","node":"BtnPause","ignored":true})",  // outside it
                R"("verb":"press","node":"BtnYoga","ignored":false})",
                R"("verb":"press","node":"BtnPause","ignored":false})",
            }));
  for (const std::string& l : runner) EXPECT_EQ(l.find("Chakra.centerNum = 3"), std::string::npos) << l;
}

TEST(FrameLoop, AHeadlessRunRestsTheControlsAsAWindowDoesAndAScriptedPressWakesThem) {
  test::TestApp t;
  Platform& p = t.platform();
  t.frames(5);
  ASSERT_TRUE(t.press("BtnStart"));
  t.frames(3);
  ASSERT_TRUE(t.press("BtnOptions"));  // ends the introduction
  ASSERT_TRUE(t.press("BtnOptions"));
  ASSERT_FALSE(t->narrator.introShowing());
  const double quiet = UiRest::kQuietSeconds + UiRest::kFadeSeconds + 0.2;
  // A panel opened since anything was laid out keeps them shown all the same.
  t->activityButton.pushButton();
  ASSERT_TRUE(t->activityButton.panelShown());
  t.run(quiet);
  EXPECT_FALSE(p.ui.rest().resting());
  t->activityButton.hidePanel();
  t.run(quiet);
  EXPECT_TRUE(p.ui.rest().resting());
  p.ui.layout(p.scene);  // as a drawer lays the frame out
  const int pause = p.scene.find("BtnPause").data()->index;
  EXPECT_EQ(p.ui.drawnAlpha(pause), 0.0f);
  // A script acts as written: the press reaches the faded button and the controls come back.
  ASSERT_TRUE(t.press("BtnPause"));
  EXPECT_TRUE(t->pause.paused());
  t.frames(1);
  EXPECT_FALSE(p.ui.rest().resting());
  EXPECT_EQ(p.ui.drawnAlpha(pause), 1.0f);
}

}  // namespace
}  // namespace cr

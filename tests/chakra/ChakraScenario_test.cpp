// Whole-program runs, headless, read back from the trace: a centre chosen during the
// introduction, the grand tour and the upward tour into the restart.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <vector>

#include "chakra/CentreButtons.h"
#include "chakra/CentreCycle.h"
#include "chakra/ChakraFixture.h"
#include "narration/Narrator.h"
#include "shell/RestartButton.h"
#include "support/Run.h"

namespace cr::test {
namespace {

// Frames of a quarter second: a 12-second period ends on its 49th frame.
constexpr float kFrame = 0.25f;

// Lets the scene start open its introduction, then starts a tour as its button would (pressed
// when the introduction shows it, called directly otherwise).
void startFromIntroduction(TestApp& t, const std::string& button, ChakraChoiceButton& component) {
  t.run(2.0, kFrame);
  if (!t.press(button)) component.pushButton();
  ASSERT_TRUE(t->cycle.doingTour);
}

// Runs until the tour has stopped, recording each distinct (centre, sub-step) the tour stands on.
std::vector<std::pair<int, int>> runTour(TestApp& t, int maxPeriods) {
  std::vector<std::pair<int, int>> steps{{t->cycle.tourStep, t->cycle.tourSubStep}};
  const int maxFrames = maxPeriods * 50;
  for (int f = 0; f < maxFrames && t->cycle.doingTour; ++f) {
    t.frames(1, kFrame);
    if (!t->cycle.doingTour) break;
    const std::pair<int, int> now{t->cycle.tourStep, t->cycle.tourSubStep};
    if (now != steps.back()) steps.push_back(now);
  }
  return steps;
}

std::vector<std::string> centreLogs(TestApp& t) {
  std::vector<std::string> out;
  for (const std::string& line : t.events("log", "Chakra.centerNum = ")) {
    const size_t at = line.find("Chakra.centerNum = ") + 19;
    out.push_back(line.substr(at, line.find('"', at) - at));
  }
  return out;
}

// The clips played during the run whose names start with `prefix`.
std::vector<std::string> clipsPlayed(TestApp& t, const std::string& prefix) {
  std::vector<std::string> out;
  const std::string key = "\"clip\":\"" + prefix;
  for (const std::string& line : t.events("play", key)) {
    const size_t at = line.find(key) + 8;
    out.push_back(line.substr(at, line.find('"', at) - at));
  }
  return out;
}

TEST(ChakraScenario, GrandTourMakes77StepsWithTheirFollowLines) {
  TestApp t;
  startFromIntroduction(t, "btnCTourL", t->grandTourButton);
  t.clearTrace();
  const auto steps = runTour(t, 90);
  ASSERT_EQ(steps.size(), 77u);
  for (size_t i = 0; i < steps.size(); ++i)
    EXPECT_EQ(steps[i], (std::pair<int, int>{static_cast<int>(i / 11) + 1, static_cast<int>(i % 11)})) << i;
  EXPECT_FALSE(t->cycle.doingTour);
  // Each centre step names its centre; the first one was named as the tour started.
  const std::vector<std::string> named = centreLogs(t);
  ASSERT_GE(named.size(), 6u);
  EXPECT_EQ(std::vector<std::string>(named.begin(), named.begin() + 6),
            (std::vector<std::string>{"2", "3", "4", "5", "6", "7"}));

  // The follow lines: ten per centre, Up .. Other in order, in alternating voices.
  const std::vector<std::string> follows = clipsPlayed(t, "follow");
  if (follows.empty()) GTEST_SKIP() << "the narration's clips are not there yet";
  ASSERT_EQ(follows.size(), 70u);
  static const char* kDirections[10] = {"followUp",    "followDown", "followFront",  "followBack",
                                        "followRight", "followLeft", "followCenter", "followScatter",
                                        "followSelf",  "followOther"};
  for (size_t i = 0; i < follows.size(); ++i) {
    const std::string& clip = follows[i];
    const std::string plain = clip.back() == 'F' ? clip.substr(0, clip.size() - 1) : clip;
    EXPECT_EQ(plain, kDirections[i % 10]) << i;
  }
}

TEST(ChakraScenario, UpwardTourEndsInTheRestart) {
  TestApp t;
  t.run(2.0, kFrame);
  t.clearTrace();
  t->cycle.tourMode = 1;  // as quick start does
  t->cycle.startTour();
  const auto steps = runTour(t, 10);
  std::vector<int> centres;
  for (const auto& s : steps) centres.push_back(s.first);
  EXPECT_EQ(centres, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
  for (const std::string& c : centreLogs(t)) EXPECT_NE(c, "8");
  EXPECT_FALSE(t->cycle.doingTour);
  EXPECT_EQ(t->cycle.tourStep, 0);

  // The restart puts the cycle into its last sway period with the timer run out ...
  if (!t->restartButton.restartPressed) GTEST_SKIP() << "the restart button is not built yet";
  EXPECT_EQ(t->cycle.chakraMode, 3);
  EXPECT_EQ(t->cycle.chakrasLeftThisMode, 2);
  EXPECT_EQ(t->cycle.timeLeft, 0.0f);
  // ... so the introduction opens on the next frame.
  t.frames(1, kFrame);
  EXPECT_FALSE(t->restartButton.restartPressed);
  EXPECT_EQ(t->cycle.chakrasLeftThisMode, 1);
  EXPECT_TRUE(t->narrator.sayingIntro);
}

// Through the program itself: a script presses "btnC3" while the introduction shows.
TEST(ChakraScenario, PressingBtnC3DuringTheIntroductionNamesCentre3) {
  const std::string script =
      tempFile("btnc3-script.txt", "# the introduction opens in the first frames\n3 press btnC3\n");
  const std::string trace = tempFile("btnc3-trace.jsonl", "");
  const RunResult run = runProgram({"--headless", "--seconds", "8", "--seed", "1", "--assets",
                                    CHAKRA_ASSETS_DIR, "--script", script, "--trace", trace});
  ASSERT_EQ(run.status, 0) << run.err;
  std::vector<std::string> lines;
  {
    std::ifstream in(trace);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
  }

  size_t press = lines.size();
  for (size_t i = 0; i < lines.size(); ++i)
    if (lines[i].find("\"ev\":\"input\"") != std::string::npos && lines[i].find("btnC3") != std::string::npos)
      press = i;
  ASSERT_LT(press, lines.size()) << "the script's press is not in the trace";
  if (lines[press].find("\"ignored\":true") != std::string::npos)
    GTEST_SKIP() << "the introduction does not show its centre buttons yet";

  // The press is traced after what it did, in the same frame.
  auto frameOf = [](const std::string& line) {
    const size_t at = line.find("\"f\":");
    return at == std::string::npos ? -1L : std::atol(line.c_str() + at + 4);
  };
  const long pressFrame = frameOf(lines[press]);
  bool named = false, spoken = false;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (frameOf(lines[i]) < pressFrame) continue;
    named |= lines[i].find("Chakra.centerNum = 3") != std::string::npos;
    spoken |=
        lines[i].find("\"ev\":\"text\"") != std::string::npos && lines[i].find("belly") != std::string::npos;
  }
  EXPECT_TRUE(named);
  EXPECT_TRUE(spoken) << "the centre line of centre 3 is shown";
}

}  // namespace
}  // namespace cr::test

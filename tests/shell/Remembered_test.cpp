// What a run remembers for the next: the last run's figures and activity are taken up when the
// practice first begins, the user's choices are what is remembered, and a headless run remembers
// nothing unless it is given a file.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/AppParts.h"
#include "app/Preferences.h"
#include "components/AppConfig.h"
#include "figures/FigureChoice.h"
#include "figures/PostureChoice.h"
#include "narration/Narrator.h"
#include "narration/SoundButton.h"
#include "shell/Remembered.h"
#include "shell/ShellFixture.h"
#include "support/Run.h"

namespace cr {
namespace {

AppConfig rememberingConfig() {
  AppConfig c = test::testConfig();
  Preferences r;
  r.figures = 2;  // a woman and a man
  r.activity = "yoga";
  r.extraGuidance = false;
  r.captionSize = CaptionSize::Small;
  r.reducedMotion = true;
  r.voiceVolume = 80;
  c.remembered = r;
  return c;
}

class Remembering : public test::ShellTest {
 protected:
  Remembering() : ShellTest(rememberingConfig()) {}
};

TEST_F(Remembering, TheLastRunsFiguresAndActivityComeBackWhenThePracticeBegins) {
  EXPECT_FALSE(t->soundButton.guidanceOn());  // the optional clips stay off
  EXPECT_EQ(node("DdownCaptionSize").dropdown().value(), 0);
  EXPECT_TRUE(node("TogReducedMotion").toggle().isOn());
  EXPECT_NE(t->figureChoice.dropdown().value(), 2);  // not during the introduction
  leaveStartPage();
  t.run(4);  // until the introduction offers its centres
  EXPECT_NE(t->figureChoice.dropdown().value(), 2);
  ASSERT_TRUE(t.press("btnC3"));
  ASSERT_TRUE(t.press("BtnNext"));
  ASSERT_TRUE(t.press("BtnNext"));
  EXPECT_EQ(t->figureChoice.dropdown().value(), 2);
  EXPECT_EQ(t->postureChoice.posture(), 2);  // yoga
  EXPECT_FALSE(t->postureChoice.randomPostures());

  // Once a run: a later introduction leaves the figures as the user has them.
  ASSERT_TRUE(t.press("BtnPerson"));
  const int figures = t->figureChoice.dropdown().value();
  t->narrator.startIntro();
  t->narrator.setPanelWalkAfterIntro(false);
  t->narrator.stopIntro();
  EXPECT_EQ(t->figureChoice.dropdown().value(), figures);
}

TEST_F(Remembering, WhatIsRememberedIsWhatTheUserChoseInThisRun) {
  endIntroduction();
  ASSERT_TRUE(t.press("BtnAct"));
  ASSERT_TRUE(t.press("BtnTaiChi"));
  ASSERT_TRUE(t.press("BtnPerson"));
  ASSERT_TRUE(t.press("BtnOptions"));
  ASSERT_TRUE(t.press("BtnSound"));
  node("DdownCaptionSize").dropdown().setValue(2);
  node("TogAlwaysShowControls").toggle().setIsOn(true);
  const Preferences now = rememberedNow(t.app().parts(), *t->config().remembered);
  EXPECT_EQ(now.activity, "tai-chi");
  EXPECT_EQ(now.figures, t->figureChoice.dropdown().value());
  EXPECT_TRUE(now.extraGuidance);  // it was off, and was turned on
  EXPECT_EQ(now.captionSize, CaptionSize::Large);
  EXPECT_TRUE(now.alwaysShowControls);
  EXPECT_TRUE(now.reducedMotion);  // as it was
}

TEST_F(Remembering, TheOptionsSoundLevelsAndCaptionSizeActAtOnceAndStartAsRemembered) {
  const SoundLevels& levels = t.platform().scene.soundLevels();
  EXPECT_EQ(levels.percent(SoundKind::Voice), 80);
  EXPECT_EQ(node("DdownVoiceLevel").dropdown().value(), 8);
  EXPECT_FLOAT_EQ(node("Text").text().fontSize(), 46 * 0.8f);  // small captions
  node("DdownSoundscapeLevel").dropdown().setValue(3);
  EXPECT_EQ(levels.percent(SoundKind::Soundscape), 30);
  node("DdownCaptionSize").dropdown().setValue(2);
  EXPECT_FLOAT_EQ(node("Text").text().fontSize(), 46 * 1.25f);
  EXPECT_EQ(rememberedNow(t.app().parts(), Preferences{}).soundscapeVolume, 30);
}

TEST(RememberingRuns, AHeadlessRunRemembersOnlyInTheFileItIsGivenAndSurvivesADamagedOne) {
  namespace fs = std::filesystem;
  const fs::path home = fs::path(test::tempFile("marker", "")).parent_path() / "config-home";
  fs::remove_all(home);
  fs::create_directories(home);
  setenv("XDG_CONFIG_HOME", home.c_str(), 1);

  // Without --settings nothing is read or written, so scripted runs repeat exactly.
  test::RunResult r = test::runProgram({"--headless", "--seconds", "5", "--seed", "2"});
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(fs::is_empty(home));

  // A damaged file gives the defaults and one log line, and the run writes a good one in its place.
  const std::string file = test::tempFile("settings.ini", "figures = many\n");
  r = test::runProgram({"--headless", "--seconds", "5", "--seed", "2", "--settings", file, "--log", "-"});
  EXPECT_EQ(r.status, 0);
  std::istringstream log(r.err);
  int settingsLines = 0;
  for (std::string l; std::getline(log, l);) settingsLines += l.rfind("Settings: ", 0) == 0;
  EXPECT_EQ(settingsLines, 1);
  std::string problem;
  EXPECT_EQ(readPreferences(file, problem), Preferences{});
  EXPECT_EQ(problem, "");
  unsetenv("XDG_CONFIG_HOME");
}

TEST(RememberingRuns, ARunThatEndsBeforeThePracticeBeginsKeepsTheRememberedFiguresAndActivity) {
  const struct {
    const char* where;
    const char* script;
  } kEnds[] = {
      {"the start page", "1 quit\n"},
      {"the introduction", "1 press BtnStart\n6 quit\n"},
  };
  for (const auto& k : kEnds) {
    SCOPED_TRACE(k.where);
    const std::string file =
        test::tempFile("early.ini", "figures = woman\nactivity = tai-chi\nbell-volume = 30\n");
    const std::string script = test::tempFile("early.txt", k.script);
    test::RunResult r = test::runProgram(
        {"--headless", "--seconds", "20", "--seed", "2", "--settings", file, "--script", script});
    EXPECT_EQ(r.status, 0) << r.err;
    std::string problem;
    const Preferences p = readPreferences(file, problem);
    EXPECT_EQ(p.figures, 1);
    EXPECT_EQ(p.activity, "tai-chi");
    EXPECT_EQ(p.bellVolume, 30);
  }
}

}  // namespace
}  // namespace cr

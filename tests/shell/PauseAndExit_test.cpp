// Pause, restart, the exit-or-resume panel and the options menu's key.
#include "chakra/CentreCycle.h"
#include "components/AppConfig.h"
#include "narration/Narrator.h"
#include "shell/ExitPanel.h"
#include "shell/OptionsMenuToggle.h"
#include "shell/PauseButton.h"
#include "shell/RestartButton.h"
#include "shell/ShellFixture.h"

namespace cr {
namespace {

using test::ShellTest;

// Starts each test in the practice: the ShellTest constructor has already run five frames when
// SetUp ends the introduction. A failed ASSERT in endIntroduction() is fatal within SetUp, so
// GoogleTest then skips the test body and nothing is checked in the wrong state.
class PauseAndExit : public ShellTest {
 protected:
  void SetUp() override { endIntroduction(); }
  std::string pauseLabel() { return t->pause.label().text(); }
};

TEST_F(PauseAndExit, PauseFreezesTheCycleUntilPressedAgain) {
  ASSERT_TRUE(t.press("BtnPause"));
  EXPECT_TRUE(t->pause.paused());
  EXPECT_EQ(timeScale(), 0.0f);
  EXPECT_EQ(pauseLabel(), "Resume");
  // Both clocks are copied once the pause is in force. The comparisons after the run are exact,
  // not approximate, so even one small step of the cycle would fail them.
  const float timeLeft = t->cycle.secondsLeft(), swing = t->cycle.swingSeconds();
  t.run(20);
  EXPECT_EQ(t->cycle.secondsLeft(), timeLeft);
  EXPECT_EQ(t->cycle.swingSeconds(), swing);

  ASSERT_TRUE(t.press("BtnPause"));
  EXPECT_FALSE(t->pause.paused());
  EXPECT_EQ(timeScale(), 1.0f);
  EXPECT_EQ(pauseLabel(), "Pause");
  t.run(1);
  EXPECT_NE(t->cycle.secondsLeft(), timeLeft);
}

TEST_F(PauseAndExit, RestartWhilePausedResumesFirstThenOpensTheIntroduction) {
  ASSERT_TRUE(t.press("BtnPause"));
  // Restart is pressed with the time scale still at 0, so the press itself has to lift the pause.
  // The label and the scale are checked before any frame runs.
  ASSERT_TRUE(t.press("BtnRestart"));
  EXPECT_FALSE(t->pause.paused());
  EXPECT_EQ(timeScale(), 1.0f);
  EXPECT_EQ(pauseLabel(), "Pause");
  // restarted() lasts only from the press to the next frame: it is true here and false once the
  // introduction is showing. These checks must therefore stay ahead of t.frames(1).
  EXPECT_TRUE(t->restartButton.restarted());
  EXPECT_EQ(t->cycle.mode(), CycleMode::Sway);
  EXPECT_EQ(t->cycle.periodsLeftInMode(), 2);
  EXPECT_EQ(t->cycle.secondsLeft(), 0.0f);
  t.frames(1);
  EXPECT_TRUE(t->narrator.introShowing());
  EXPECT_FALSE(t->restartButton.restarted());
}

TEST_F(PauseAndExit, EscapeCallsUpThePanelWhichStopsTimeAndKeepsTheSelection) {
  keyFrame(Key::Escape);
  ASSERT_TRUE(t->exitPanel.panelShown());
  EXPECT_EQ(timeScale(), 0.0f);
  for (const char* n : {"ImgBgExitResume", "txtExitResume", "btnExit", "btnResume"})
    EXPECT_TRUE(node(n).activeSelf()) << n;
  Scene& s = t.platform().scene;
  EXPECT_EQ(s.selected().name(), "btnResume");  // Enter by habit keeps the practice going
  EXPECT_TRUE(t->optionsMenuToggle.menuShown());       // the options menu answers the same key

  // A selection on one of the panel's own buttons survives a frame. One outside the panel comes
  // back to btnResume, not to btnExit, which was selected before it.
  s.select(node("btnExit"));
  t.frames(1);
  EXPECT_EQ(s.selected().name(), "btnExit");
  s.select(node("BtnOptions"));  // a controller moving out of the panel
  t.frames(1);
  EXPECT_EQ(s.selected().name(), "btnResume");

  keyFrame(Key::Escape);  // does not close the panel; the menu toggles off
  EXPECT_TRUE(t->exitPanel.panelShown());
  EXPECT_FALSE(t->optionsMenuToggle.menuShown());
}

// The options card, open or called up by the same key, never lies under the panel.
TEST_F(PauseAndExit, ThePanelClosesTheOptionsCardWhateverOpenedIt) {
  Node card = node("OptionsCard");
  ASSERT_TRUE(t.press("BtnOptions"));
  ASSERT_TRUE(card.activeInHierarchy());
  keyFrame(Key::Escape);
  ASSERT_TRUE(t->exitPanel.panelShown());
  EXPECT_FALSE(card.activeInHierarchy());
  EXPECT_FALSE(node("OptionsMenu").activeInHierarchy());
  // Three presses take the flag through both of its values, so the card is seen to stay hidden
  // with the flag on and with it off.
  for (int i = 0; i < 3; ++i) {  // the key goes on toggling the menu's flag behind the panel
    keyFrame(Key::Escape);
    EXPECT_FALSE(card.activeInHierarchy()) << i;
  }
  ASSERT_TRUE(t.press("btnResume"));
  EXPECT_FALSE(card.activeInHierarchy());
}

// Two separate states are at work: the panel sets the time scale, the pause button its own flag.
// Time runs at 1 again after btnResume, yet secondsLeft() stands still, so the cycle must heed the
// flag as well as the scale.
TEST_F(PauseAndExit, ClosingThePanelWhilePausedRunsTimeButTheCycleStaysPaused) {
  ASSERT_TRUE(t.press("BtnPause"));
  keyFrame(Key::Escape);
  ASSERT_TRUE(t.press("btnResume"));
  EXPECT_FALSE(t->exitPanel.panelShown());
  EXPECT_FALSE(node("btnExit").activeSelf());
  EXPECT_EQ(timeScale(), 1.0f);
  EXPECT_TRUE(t->pause.paused());
  EXPECT_EQ(pauseLabel(), "Resume");
  const float timeLeft = t->cycle.secondsLeft();
  t.run(15);
  EXPECT_EQ(t->cycle.secondsLeft(), timeLeft);
}

TEST_F(PauseAndExit, TheExitButtonClosesThePanelAndQuits) {
  keyFrame(Key::Escape);
  ASSERT_TRUE(t.press("btnExit"));
  // Quitting is only recorded as a request, so the test carries on and can still look at the
  // panel.
  EXPECT_TRUE(t.platform().services.quitRequested());
  EXPECT_FALSE(t->exitPanel.panelShown());
}

TEST_F(PauseAndExit, TheDesktopQuitButtonQuits) {
  ASSERT_TRUE(t.press("BtnMacQuit"));
  EXPECT_TRUE(t.platform().services.quitRequested());
}

TEST(MenuKey, BackCallsUpThePanelOnPhonesOnly) {
  // The platform is part of the configuration an app is built from, so each row builds its own
  // app.
  for (auto [platform, shown] : {std::pair{PlatformId::Android, true}, std::pair{PlatformId::IPhone, true},
                                 std::pair{PlatformId::Linux, false}, std::pair{PlatformId::TvOS, false}}) {
    SCOPED_TRACE(platformName(platform));
    AppConfig c = test::testConfig();
    c.platform = platform;
    test::TestApp t(c);
    // The key is only noted here; the frame that follows lets the panel and the menu answer it.
    t.platform().input.pressKey(Key::Back);
    t.frames(1);
    EXPECT_EQ(t->exitPanel.panelShown(), shown);
    EXPECT_EQ(t->optionsMenuToggle.menuShown(), shown);
    // Phones and the television box have no quit button of their own.
    EXPECT_EQ(t.platform().scene.find("BtnMacQuit").valid(), platform == PlatformId::Linux);
  }
}

}  // namespace
}  // namespace cr

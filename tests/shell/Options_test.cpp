// The options button and its menu: during the introduction it ends the introduction at a random
// centre; later it only opens the menu. Choosing an entry closes the menu.
#include "chakra/CentreCycle.h"
#include "environment/SkyController.h"
#include "narration/SoundButton.h"
#include "narration/Narrator.h"
#include "routines/RoutineRunner.h"
#include "shell/OptionsButton.h"
#include "shell/ShellFixture.h"

namespace cr {
namespace {

using Options = test::ShellTest;

TEST_F(Options, DuringTheIntroductionTheyEndItAtARandomCentreWithoutThePanelWalk) {
  leaveStartPage();
  ASSERT_TRUE(t->narrator.introShowing());
  ASSERT_TRUE(t.press("BtnOptions"));
  EXPECT_FALSE(t->narrator.introShowing());
  EXPECT_FALSE(node("BtnNext").activeSelf());
  EXPECT_GE(t->cycle.centre(), 1);
  EXPECT_LE(t->cycle.centre(), 7);
  EXPECT_TRUE(t->options.everOpened());
  EXPECT_TRUE(t->options.menuOpen());
  for (const char* entry : {"BtnSleepTimer", "BtnStartFlow", "BtnGuidedRoutine"})
    EXPECT_TRUE(node(entry).reachable()) << entry;
  EXPECT_EQ(t.platform().scene.selected().name(), "DdownPosture");
}

TEST_F(Options, AfterTheIntroductionTheyOnlyOpenAndCloseTheMenu) {
  endIntroduction();
  const int centre = t->cycle.centre();
  const CycleMode mode = t->cycle.mode();
  const int left = t->cycle.periodsLeftInMode();
  ASSERT_TRUE(t.press("BtnOptions"));
  EXPECT_TRUE(t->options.menuOpen());
  EXPECT_EQ(t->cycle.centre(), centre);
  EXPECT_EQ(t->cycle.mode(), mode);
  EXPECT_EQ(t->cycle.periodsLeftInMode(), left);
  EXPECT_FALSE(t->narrator.introShowing());

  ASSERT_TRUE(t.press("BtnOptions"));
  EXPECT_FALSE(t->options.menuOpen());
  EXPECT_TRUE(t->options.everOpened());  // never cleared
  EXPECT_FALSE(node("OptionsMenu").activeSelf());
}

TEST_F(Options, ChoosingAnEntryClosesTheMenu) {
  leaveStartPage();
  ASSERT_TRUE(t.press("BtnOptions"));
  ASSERT_TRUE(t.press("BtnSleepTimer"));
  EXPECT_FALSE(t->options.menuOpen());
  EXPECT_FALSE(node("OptionsMenu").activeSelf());
  EXPECT_TRUE(t->routines.optionsShown());
}

// The sky button, the posture dropdown and the sound button come and go with the menu, and each
// does what it says: the sky button puts up the next sky, faded in; the sound button turns the
// optional clips off and says so.
TEST_F(Options, TheirOtherControlsGoWithTheMenuAndEachDoesWhatItSays) {
  auto usable = [&](const char* name) {
    Node n = node(name);
    return n.reachable() && (n.button() ? n.button().interactable() : n.dropdown().interactable());
  };
  endIntroduction();
  ASSERT_TRUE(t.press("BtnOptions"));
  for (const char* control : {"DdownPosture", "BtnSkybox", "BtnSound"})
    EXPECT_TRUE(usable(control)) << control;

  SkyController& sky = t->sky;
  int shown = -1;
  for (int i = 0; i < 8; ++i)
    if (sky.material(i) == t.platform().scene.skyMaterial()) shown = i;
  ASSERT_GE(shown, 1);
  ASSERT_TRUE(t.press("BtnSkybox"));
  EXPECT_EQ(t.platform().scene.skyMaterial(), sky.material(shown < 7 ? shown + 1 : 1));
  EXPECT_TRUE(sky.fading());  // fading in from black, as every new sky does

  ASSERT_TRUE(t->soundButton.guidanceOn());
  EXPECT_EQ(t->soundButton.labelText().text(), "Extra Guidance: On");
  ASSERT_TRUE(t.press("BtnSound"));
  EXPECT_FALSE(t->soundButton.guidanceOn());
  EXPECT_EQ(t->soundButton.labelText().text(), "Extra Guidance: Off");

  ASSERT_TRUE(t.press("BtnOptions"));
  for (const char* control : {"DdownPosture", "BtnSkybox", "BtnSound"})
    EXPECT_FALSE(usable(control)) << control;
}

}  // namespace
}  // namespace cr

// The options button and its menu: during the introduction it ends the introduction at a random
// centre; later it only opens the menu. Choosing an entry closes the menu.
#include "chakra/Chakra.h"
#include "narration/Explain.h"
#include "routines/BtnRoutine.h"
#include "shell/BtnOptions.h"
#include "shell/ShellFixture.h"

namespace cr {
namespace {

using Options = test::ShellTest;

TEST_F(Options, DuringTheIntroductionTheyEndItAtARandomCentreWithoutThePanelWalk) {
  ASSERT_TRUE(t->explain.sayingIntro);
  ASSERT_TRUE(t.press("BtnOptions"));
  EXPECT_FALSE(t->explain.sayingIntro);
  EXPECT_FALSE(node("BtnNext").activeSelf());
  EXPECT_GE(t->chakra.centerNum, 1);
  EXPECT_LE(t->chakra.centerNum, 7);
  EXPECT_TRUE(t->btnOptions.optionsChanged);
  EXPECT_TRUE(t->btnOptions.panelOpen);
  for (const char* entry : {"BtnSleepTimer", "BtnStartFlow", "BtnGuidedRoutine"})
    EXPECT_TRUE(node(entry).reachable()) << entry;
  EXPECT_EQ(t.platform().scene.selected().name(), "DdownPosture");
}

TEST_F(Options, AfterTheIntroductionTheyOnlyOpenAndCloseTheMenu) {
  endIntroduction();
  const int centre = t->chakra.centerNum;
  const int mode = t->chakra.chakraMode, left = t->chakra.chakrasLeftThisMode;
  ASSERT_TRUE(t.press("BtnOptions"));
  EXPECT_TRUE(t->btnOptions.panelOpen);
  EXPECT_EQ(t->chakra.centerNum, centre);
  EXPECT_EQ(t->chakra.chakraMode, mode);
  EXPECT_EQ(t->chakra.chakrasLeftThisMode, left);
  EXPECT_FALSE(t->explain.sayingIntro);

  ASSERT_TRUE(t.press("BtnOptions"));
  EXPECT_FALSE(t->btnOptions.panelOpen);
  EXPECT_TRUE(t->btnOptions.optionsChanged);  // never cleared
  EXPECT_FALSE(node("OptionsMenu").activeSelf());
}

TEST_F(Options, ChoosingAnEntryClosesTheMenu) {
  ASSERT_TRUE(t.press("BtnOptions"));
  ASSERT_TRUE(t.press("BtnSleepTimer"));
  EXPECT_FALSE(t->btnOptions.panelOpen);
  EXPECT_FALSE(node("OptionsMenu").activeSelf());
  EXPECT_TRUE(t->btnRoutine.showingOptions);
}

}  // namespace
}  // namespace cr

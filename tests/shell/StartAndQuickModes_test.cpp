// The start screen's two start buttons and the two quick modes of the introduction.
#include "chakra/Chakra.h"
#include "figures/DdownAvatar.h"
#include "figures/DdownPosture.h"
#include "figures/Default0Change.h"
#include "shell/BtnQuickstart.h"
#include "shell/BtnStart.h"
#include "shell/BtnStartGuided.h"
#include "shell/ShellFixture.h"

namespace cr {
namespace {

using test::ShellTest;

TEST(StartButtons, BothLeadToTheSameStartAndOnlyTheGuidedFlagDiffers) {
  for (const char* pressed : {"BtnStart", "BtnStartGuided"}) {
    SCOPED_TRACE(pressed);
    test::TestApp t;
    t.frames(5);
    Scene& s = t.platform().scene;
    ASSERT_TRUE(t.press(pressed));
    for (const char* gone : {"BtnStart", "BtnStartGuided", "TxtIntro", "WhiteBG", "Rules"})
      EXPECT_FALSE(s.find(gone).activeInHierarchy()) << gone;
    EXPECT_TRUE(s.find("BtnRestart").activeSelf());
    EXPECT_TRUE(t->btnStart.started);
    EXPECT_EQ(t->btnStartGuided.guided, std::string(pressed) == "BtnStartGuided");
    Animator* anim = t->default0Change.anim;
    ASSERT_NE(anim, nullptr);
    EXPECT_EQ(anim->getInteger("qCode"), 101);
    EXPECT_FLOAT_EQ(anim->getFloat("holdTimeLeft"), 0.1f);
  }
}

TEST(StartButtons, ShowingThemAgainClearsTheirFlags) {
  test::TestApp t;
  t.press("BtnStartGuided");
  t->btnStart.show();
  t->btnStartGuided.show();
  EXPECT_FALSE(t->btnStart.started);
  EXPECT_FALSE(t->btnStartGuided.guided);
  EXPECT_TRUE(t.platform().scene.find("BtnStart").activeSelf());
}

using QuickModes = ShellTest;

TEST_F(QuickModes, QuickStartThenABackToTheIntroductionLeavesFigureAAloneSeated) {
  leaveStartPage();
  t.run(4);  // until the introduction offers its quick modes
  ASSERT_TRUE(t->explain.sayingIntro);
  ASSERT_TRUE(t.press("BtnQuickstart"));
  EXPECT_TRUE(t->btnQuickstart.panelOpen);
  EXPECT_EQ(t->ddownAvatar.myDropdown.value(), 2);  // a woman and a man side by side
  EXPECT_TRUE(t->ddownPosture.randomPosture);
  EXPECT_TRUE(t->chakra.doingTour);
  EXPECT_EQ(t->chakra.tourMode, 1);
  EXPECT_FALSE(t->explain.sayingIntro);

  ASSERT_TRUE(t.press("BtnRestart"));
  t.frames(2);
  ASSERT_TRUE(t->explain.sayingIntro);
  EXPECT_FALSE(t->btnQuickstart.panelOpen);
  EXPECT_EQ(t->ddownAvatar.myDropdown.value(), 0);  // figure A alone as a man
  EXPECT_EQ(t->ddownPosture.value, 8);              // seated
  EXPECT_FALSE(t->ddownPosture.randomPosture);
}

TEST_F(QuickModes, QuickCalmSeatsTheFiguresAndToursDownwards) {
  leaveStartPage();
  t.run(4);
  ASSERT_TRUE(t.press("BtnQuickCalm"));
  EXPECT_EQ(t->ddownPosture.value, 8);
  EXPECT_EQ(t->chakra.tourMode, -1);
  EXPECT_TRUE(t->chakra.doingTour);
  EXPECT_FALSE(t->explain.sayingIntro);
}

}  // namespace
}  // namespace cr

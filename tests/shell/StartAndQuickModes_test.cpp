// The start screen's two start buttons and the two quick modes of the introduction.
#include "chakra/CentreCycle.h"
#include "figures/FigureChoice.h"
#include "figures/PostureChoice.h"
#include "figures/MainFigureDriver.h"
#include "shell/QuickStartButton.h"
#include "shell/StartButton.h"
#include "shell/GuidedStartButton.h"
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
    EXPECT_TRUE(t->startButton.started);
    EXPECT_EQ(t->guidedStartButton.guided, std::string(pressed) == "BtnStartGuided");
    Animator* anim = t->mainFigure.anim;
    ASSERT_NE(anim, nullptr);
    EXPECT_EQ(anim->getInteger("qCode"), 101);
    EXPECT_FLOAT_EQ(anim->getFloat("holdTimeLeft"), 0.1f);
  }
}

TEST(StartButtons, ShowingThemAgainClearsTheirFlags) {
  test::TestApp t;
  t.press("BtnStartGuided");
  t->startButton.show();
  t->guidedStartButton.show();
  EXPECT_FALSE(t->startButton.started);
  EXPECT_FALSE(t->guidedStartButton.guided);
  EXPECT_TRUE(t.platform().scene.find("BtnStart").activeSelf());
}

using QuickModes = ShellTest;

TEST_F(QuickModes, QuickStartThenABackToTheIntroductionLeavesFigureAAloneSeated) {
  ASSERT_TRUE(t->narrator.sayingIntro);
  ASSERT_TRUE(t.press("BtnQuickstart"));
  EXPECT_TRUE(t->quickStart.panelOpen);
  EXPECT_EQ(t->figureChoice.dropdown_.value(), 2);  // a woman and a man side by side
  EXPECT_TRUE(t->postureChoice.randomPosture);
  EXPECT_TRUE(t->cycle.doingTour);
  EXPECT_EQ(t->cycle.tourMode, 1);
  EXPECT_FALSE(t->narrator.sayingIntro);

  ASSERT_TRUE(t.press("BtnRestart"));
  t.frames(2);
  ASSERT_TRUE(t->narrator.sayingIntro);
  EXPECT_FALSE(t->quickStart.panelOpen);
  EXPECT_EQ(t->figureChoice.dropdown_.value(), 0);  // figure A alone as a man
  EXPECT_EQ(t->postureChoice.value, 8);              // seated
  EXPECT_FALSE(t->postureChoice.randomPosture);
}

TEST_F(QuickModes, QuickCalmSeatsTheFiguresAndToursDownwards) {
  ASSERT_TRUE(t.press("BtnQuickCalm"));
  EXPECT_EQ(t->postureChoice.value, 8);
  EXPECT_EQ(t->cycle.tourMode, -1);
  EXPECT_TRUE(t->cycle.doingTour);
  EXPECT_FALSE(t->narrator.sayingIntro);
}

}  // namespace
}  // namespace cr

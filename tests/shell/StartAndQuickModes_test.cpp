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

// Each button gets its own TestApp, so nothing set by the first press can carry over into the
// second round.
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
    EXPECT_TRUE(t->startButton.pressedOnce());
    // The name is turned into a std::string so that the text is compared and not the pointers:
    // false is expected for BtnStart, true for BtnStartGuided.
    EXPECT_EQ(t->guidedStartButton.chosen(), std::string(pressed) == "BtnStartGuided");
    Animator* anim = t->mainFigure.animator();
    // An ASSERT, because the lines below go through the pointer.
    ASSERT_NE(anim, nullptr);
    EXPECT_EQ(anim->getInteger("qCode"), 101);
    EXPECT_FLOAT_EQ(anim->getFloat("holdTimeLeft"), 0.1f);
  }
}

TEST(StartButtons, ShowingThemAgainClearsTheirFlags) {
  test::TestApp t;
  // The guided button sets both flags, as the test above checks, so this one press gives each
  // show() something to clear.
  t.press("BtnStartGuided");
  t->startButton.show();
  t->guidedStartButton.show();
  EXPECT_FALSE(t->startButton.pressedOnce());
  EXPECT_FALSE(t->guidedStartButton.chosen());
  EXPECT_TRUE(t.platform().scene.find("BtnStart").activeSelf());
}

using QuickModes = ShellTest;

TEST_F(QuickModes, QuickStartThenABackToTheIntroductionLeavesFigureAAloneSeated) {
  leaveStartPage();
  t.run(4);  // until the introduction offers its quick modes
  // Stops here if the introduction is not up, since the quick mode's button is pressed from it.
  ASSERT_TRUE(t->narrator.introShowing());
  ASSERT_TRUE(t.press("BtnQuickstart"));
  EXPECT_TRUE(t->quickStart.running());
  EXPECT_EQ(t->figureChoice.dropdown().value(), 2);  // a woman and a man side by side
  EXPECT_TRUE(t->postureChoice.randomPostures());
  EXPECT_TRUE(t->cycle.touring());
  EXPECT_EQ(t->cycle.tour(), TourMode::Upward);
  EXPECT_FALSE(t->narrator.introShowing());

  ASSERT_TRUE(t.press("BtnRestart"));
  t.frames(2);
  ASSERT_TRUE(t->narrator.introShowing());
  EXPECT_FALSE(t->quickStart.running());
  // Quick start had put this at 2, so a 0 here shows that going back reset the choice and did not
  // merely leave it alone.
  EXPECT_EQ(t->figureChoice.dropdown().value(), 0);  // figure A alone as a man
  EXPECT_EQ(t->postureChoice.posture(), 8);              // seated
  EXPECT_FALSE(t->postureChoice.randomPostures());
}

TEST_F(QuickModes, QuickCalmSeatsTheFiguresAndToursDownwards) {
  leaveStartPage();
  t.run(4);
  ASSERT_TRUE(t.press("BtnQuickCalm"));
  EXPECT_EQ(t->postureChoice.posture(), 8);
  // The opposite direction to quick start, which tours Upward; this is what tells the two modes
  // apart here.
  EXPECT_EQ(t->cycle.tour(), TourMode::Downward);
  EXPECT_TRUE(t->cycle.touring());
  EXPECT_FALSE(t->narrator.introShowing());
}

}  // namespace
}  // namespace cr

// Posture choice: the posture table on both figures, random mode, the introduction posture, the
// double application through the dropdown, and the activity panel.
#include <gtest/gtest.h>

#include "chakra/CentreCycle.h"
#include "figures/ActivityCodes.h"
#include "figures/ActivityButton.h"
#include "figures/ActivityPanelButton.h"
#include "figures/FigureChoiceButton.h"
#include "figures/FigureChoice.h"
#include "figures/PostureChoice.h"
#include "figures/MainFigureDriver.h"
#include "figures/PartnerFigureDriver.h"
#include "shell/OptionsButton.h"
#include "shell/RestartButton.h"
#include "support/TestApp.h"

namespace cr {
namespace {

// The posture numbers compared in these tests are animator codes, not dropdown entries: yoga is
// entry 1 but code 14.
int qCode(Animator* a) { return a->getInteger("qCode"); }

// Only the dropdown is set here; the posture number, the exercise and both animators must follow
// from that alone. The posture number is the entry plus one, so entry 1 gives 2 and entry 8 gives
// 9.
TEST(PostureChoice, EachEntryAppliesItsRowOnBothFigures) {
  struct Row {
    int entry, exercise, qCode;
    bool sit;
  };
  // Entry 0 is left out because it has a test of its own below. The last row matters beyond the
  // loop: its code 21 is what the entry outside the list must leave in place.
  const Row kRows[] = {{1, ActivityCodes::yoga, 14, false},    {2, ActivityCodes::taiChi, 13, false}, {3, ActivityCodes::qiGong, 12, false},
                       {4, ActivityCodes::walkBack, 9, false}, {5, ActivityCodes::walk, 11, false},   {6, ActivityCodes::stand, 10, false},
                       {7, ActivityCodes::sit, 8, true},       {8, ActivityCodes::pray, 21, false}};
  test::TestApp t;
  PostureChoice& d = t->postureChoice;
  for (const Row& r : kRows) {
    d.dropdown_.setValue(r.entry);
    EXPECT_EQ(d.value, r.entry + 1);
    EXPECT_EQ(d.exercise, r.exercise);
    for (Animator* a : {t->mainFigure.anim, t->partnerFigure.anim}) {
      EXPECT_EQ(qCode(a), r.qCode) << "entry " << r.entry;
      EXPECT_EQ(a->getBool("sit"), r.sit) << "entry " << r.entry;
    }
  }
  // An entry beyond the list keeps the figures' activity.
  d.dropdown_.setValue(12);
  // The posture number still follows the entry, 12 + 1, while the code and the exercise are left
  // over from the table's last row.
  EXPECT_EQ(d.value, 13);
  EXPECT_EQ(qCode(t->mainFigure.anim), 21);
  EXPECT_EQ(d.exercise, ActivityCodes::pray);
}

TEST(PostureChoice, RandomStepsMoveOneToThreeAndNeverComeBackToTheIntroduction) {
  test::TestApp t;
  PostureChoice& d = t->postureChoice;
  d.randomPosture = true;
  d.valueChanged();
  // A step of 1 to 3 from 0 can still land on 1. After that the range is 2 to 9, which the loop
  // checks.
  EXPECT_GE(d.value, 1);  // from the start value 0
  EXPECT_LE(d.value, 3);
  bool wrapped = false;
  for (int i = 0; i < 300; ++i) {
    const int before = d.value;
    d.valueChanged();
    // Postures 2 to 9 form a ring of eight, so a move that does not go up has passed the end: 9 to
    // 3 counts as 3 + 8 - 9 = 2. Staying put would count as 8 and fail.
    const int step = d.value > before ? d.value - before : d.value + 8 - before;
    ASSERT_TRUE(step >= 1 && step <= 3) << before << " -> " << d.value;
    ASSERT_GE(d.value, 2);
    ASSERT_LE(d.value, 9);
    wrapped |= before == 9;
  }
  EXPECT_TRUE(wrapped);
}

TEST(PostureChoice, IntroductionPostureAlwaysResetsTheCycleButTheFiguresOnlyWithoutOptions) {
  struct Case {
    bool optionsChanged, restartPressed, figuresReset;
  };
  // The options hold the figures back only while no restart is pressed; with both flags set, the
  // restart wins and the figures are reset.
  for (const Case& c : {Case{false, false, true}, Case{true, false, false}, Case{true, true, true}}) {
    test::TestApp t;
    PostureChoice& d = t->postureChoice;
    // Starting from yoga makes the outcome readable: 14 means the figures were left alone, 8 that
    // they were reset. The cycle fields below likewise start from values the reset must change.
    d.dropdown_.setValue(1);  // yoga
    t->options.optionsChanged = c.optionsChanged;
    t->restartButton.restartPressed = c.restartPressed;
    t->cycle.chakraMode = 1;
    t->cycle.timeLeft = 7;
    t->cycle.doingTour = true;
    d.dropdown_.setValue(0);
    EXPECT_EQ(qCode(t->mainFigure.anim), c.figuresReset ? 8 : 14);
    EXPECT_EQ(qCode(t->partnerFigure.anim), c.figuresReset ? 8 : 14);
    EXPECT_EQ(d.exercise, c.figuresReset ? ActivityCodes::intro : ActivityCodes::yoga);
    // The restart press is used up by this one application, so it cannot reset the figures a
    // second time.
    EXPECT_FALSE(t->restartButton.restartPressed);
    EXPECT_EQ(t->cycle.chakraMode, 3);
    EXPECT_EQ(t->cycle.chakrasLeftThisMode, 2);
    EXPECT_EQ(t->cycle.timeLeft, 0);
    EXPECT_EQ(t->cycle.chakraNum, -2);
    EXPECT_FALSE(t->cycle.doingTour);
    EXPECT_TRUE(d.startedOnce);
  }
}

TEST(PostureChoice, StepCodeIsResetOnlyOnceTheIntroductionPostureWasApplied) {
  test::TestApp t;
  PostureChoice& d = t->postureChoice;
  Animator* a = t->mainFigure.anim;
  a->setInteger("sCode", 5);
  d.dropdown_.setValue(2);
  EXPECT_EQ(a->getInteger("sCode"), 5);
  d.dropdown_.setValue(0);
  // The 5 is written again after the introduction, so the zeros read below can only come from
  // applying entry 3.
  a->setInteger("sCode", 5);
  t->partnerFigure.anim->setInteger("sCode", 5);
  d.dropdown_.setValue(3);
  EXPECT_EQ(a->getInteger("sCode"), 0);
  EXPECT_EQ(t->partnerFigure.anim->getInteger("sCode"), 0);
}

TEST(PostureChoice, ProgrammaticChangeAppliesThePostureTwiceWhenTheEntryChanges) {
  test::TestApp t;
  PostureChoice& d = t->postureChoice;
  t.clearTrace();
  d.changeValueProgrammatically(ActivityCodes::stand);  // entry 7: seated
  EXPECT_EQ(t.events("log", "changeValueProgrammatically(7)").size(), 1u);
  // One application comes from the dropdown noticing its new entry, the other from the call
  // itself. The trace is not cleared again, so the next count of 3 means just one more.
  EXPECT_EQ(t.events("log", "\"line\":\"DdownPosture.value=8").size(), 2u);
  d.neutralPosture();  // the same entry: once
  EXPECT_EQ(t.events("log", "\"line\":\"DdownPosture.value=8").size(), 3u);
  EXPECT_EQ(d.value, 8);
  d.changeValueProgrammatically(ActivityCodes::sit);  // entry 8: praying
  EXPECT_EQ(d.value, 9);
  EXPECT_EQ(qCode(t->mainFigure.anim), 21);
}

TEST(ActivityButtons, PrayKeepsRandomModeAndStepsTwiceOthersEndIt) {
  test::TestApp t;
  PostureChoice& d = t->postureChoice;
  d.dropdown_.setValue(3);  // qi gong, posture 4
  d.randomPosture = true;
  t.clearTrace();
  t->prayButton.pushButton();
  EXPECT_EQ(d.dropdown_.value(), 8);
  EXPECT_TRUE(d.randomPosture);
  // Each application takes a random step instead of reading entry 8, so the final posture is not
  // fixed and only the number of steps is checked.
  EXPECT_EQ(t.events("log", "\"line\":\"DdownPosture.value=").size(), 2u);  // two random steps from 4

  t->yogaButton.pushButton();
  EXPECT_FALSE(d.randomPosture);
  // Yoga's own posture, entry 1 plus one, has to appear, so the random step must no longer be in
  // force when the entry is applied.
  EXPECT_EQ(d.value, 2);
  t->randomActivityButton.pushButton();
  EXPECT_TRUE(d.randomPosture);
  EXPECT_EQ(d.dropdown_.value(), 1);  // random leaves the entry alone
}

TEST(ActivityPanelButton, BringsAFigureBackThenOpensThePanelAndAPostureClosesIt) {
  test::TestApp t;
  t->figureChoice.dropdown_.setValue(3);
  ASSERT_FALSE(t->figureButton.personOn);
  // A single push does both jobs: it puts the figure choice back to entry 0 and opens the panel.
  t->activityButton.pushButton();
  EXPECT_EQ(t->figureChoice.dropdown_.value(), 0);
  EXPECT_TRUE(t->figureButton.personOn);
  EXPECT_TRUE(t->activityButton.panelOpen);
  EXPECT_TRUE(t->activityButton.activityChanged);
  for (const char* n : {"imgBgAct", "txtAct", "BtnYoga", "BtnTaiChi", "BtnQiGong", "BtnWalkBk", "BtnWalk",
                        "BtnStand", "BtnPray", "BtnActSit", "BtnActRand"})
    EXPECT_TRUE(t->platform.scene.find(n).activeSelf()) << n;
  EXPECT_FALSE(t->platform.scene.find("BtnLie").activeSelf());

  // This press finds the button by its scene name, so it also depends on the panel having made
  // that button available.
  ASSERT_TRUE(t.press("BtnQiGong"));
  EXPECT_FALSE(t->activityButton.panelOpen);
  EXPECT_FALSE(t->platform.scene.find("BtnYoga").activeSelf());
  EXPECT_EQ(qCode(t->mainFigure.anim), 12);
}

}  // namespace
}  // namespace cr

// Posture choice: the posture table on both figures, random mode, the introduction posture, the
// double application through the dropdown, and the activity panel.
#include <gtest/gtest.h>

#include "chakra/Chakra.h"
#include "figures/Act.h"
#include "figures/ActivityButton.h"
#include "figures/BtnAct.h"
#include "figures/BtnPerson.h"
#include "figures/DdownAvatar.h"
#include "figures/DdownPosture.h"
#include "figures/Default0Change.h"
#include "figures/Default0bChange.h"
#include "shell/BtnOptions.h"
#include "shell/BtnRestart.h"
#include "support/TestApp.h"

namespace cr {
namespace {

int qCode(Animator* a) { return a->getInteger("qCode"); }

TEST(DdownPosture, EachEntryAppliesItsRowOnBothFigures) {
  struct Row {
    int entry, exercise, qCode;
    bool sit;
  };
  const Row kRows[] = {{1, Act::yoga, 14, false},    {2, Act::taiChi, 13, false}, {3, Act::qiGong, 12, false},
                       {4, Act::walkBack, 9, false}, {5, Act::walk, 11, false},   {6, Act::stand, 10, false},
                       {7, Act::sit, 8, true},       {8, Act::pray, 21, false}};
  test::TestApp t;
  DdownPosture& d = t->ddownPosture;
  for (const Row& r : kRows) {
    d.dropdown().setValue(r.entry);
    EXPECT_EQ(d.posture(), r.entry + 1);
    EXPECT_EQ(d.activity(), r.exercise);
    for (Animator* a : {t->default0Change.animator(), t->default0bChange.animator()}) {
      EXPECT_EQ(qCode(a), r.qCode) << "entry " << r.entry;
      EXPECT_EQ(a->getBool("sit"), r.sit) << "entry " << r.entry;
    }
  }
  // An entry beyond the list keeps the figures' activity.
  d.dropdown().setValue(12);
  EXPECT_EQ(d.posture(), 13);
  EXPECT_EQ(qCode(t->default0Change.animator()), 21);
  EXPECT_EQ(d.activity(), Act::pray);
}

TEST(DdownPosture, RandomStepsMoveOneToThreeAndNeverComeBackToTheIntroduction) {
  test::TestApp t;
  DdownPosture& d = t->ddownPosture;
  d.setRandomPostures(true);
  d.valueChanged();
  EXPECT_GE(d.posture(), 1);  // from the start value 0
  EXPECT_LE(d.posture(), 3);
  bool wrapped = false;
  for (int i = 0; i < 300; ++i) {
    const int before = d.posture();
    d.valueChanged();
    const int step = d.posture() > before ? d.posture() - before : d.posture() + 8 - before;
    ASSERT_TRUE(step >= 1 && step <= 3) << before << " -> " << d.posture();
    ASSERT_GE(d.posture(), 2);
    ASSERT_LE(d.posture(), 9);
    wrapped |= before == 9;
  }
  EXPECT_TRUE(wrapped);
}

TEST(DdownPosture, IntroductionPostureAlwaysResetsTheCycleButTheFiguresOnlyWithoutOptions) {
  struct Case {
    bool optionsChanged, restartPressed, figuresReset;
  };
  for (const Case& c : {Case{false, false, true}, Case{true, false, false}, Case{true, true, true}}) {
    test::TestApp t;
    DdownPosture& d = t->ddownPosture;
    d.dropdown().setValue(1);  // yoga
    if (c.optionsChanged) {  // opened and closed again before the change
      t->btnOptions.openPanel();
      t->btnOptions.closePanel();
    }
    if (c.restartPressed) t->btnRestart.pushButton();
    t->chakra.setMode(CycleMode::Follow);
    t->chakra.restartTimer(7);
    t->chakra.startTour();
    d.dropdown().setValue(0);
    EXPECT_EQ(qCode(t->default0Change.animator()), c.figuresReset ? 8 : 14);
    EXPECT_EQ(qCode(t->default0bChange.animator()), c.figuresReset ? 8 : 14);
    EXPECT_EQ(d.activity(), c.figuresReset ? Act::intro : Act::yoga);
    EXPECT_FALSE(t->btnRestart.restarted());
    EXPECT_EQ(t->chakra.mode(), CycleMode::Sway);
    EXPECT_EQ(t->chakra.periodsLeftInMode(), 2);
    EXPECT_EQ(t->chakra.secondsLeft(), 0);
    EXPECT_EQ(t->chakra.awareness().number, -2);
    EXPECT_FALSE(t->chakra.touring());
    EXPECT_TRUE(d.introPostureApplied());
  }
}

TEST(DdownPosture, StepCodeIsResetOnlyOnceTheIntroductionPostureWasApplied) {
  test::TestApp t;
  DdownPosture& d = t->ddownPosture;
  Animator* a = t->default0Change.animator();
  a->setInteger("sCode", 5);
  d.dropdown().setValue(2);
  EXPECT_EQ(a->getInteger("sCode"), 5);
  d.dropdown().setValue(0);
  a->setInteger("sCode", 5);
  t->default0bChange.animator()->setInteger("sCode", 5);
  d.dropdown().setValue(3);
  EXPECT_EQ(a->getInteger("sCode"), 0);
  EXPECT_EQ(t->default0bChange.animator()->getInteger("sCode"), 0);
}

TEST(DdownPosture, ProgrammaticChangeAppliesThePostureTwiceWhenTheEntryChanges) {
  test::TestApp t;
  DdownPosture& d = t->ddownPosture;
  t.clearTrace();
  d.changeValueProgrammatically(Act::stand);  // entry 7: seated
  EXPECT_EQ(t.events("log", "changeValueProgrammatically(7)").size(), 1u);
  EXPECT_EQ(t.events("log", "\"line\":\"DdownPosture.value=8").size(), 2u);
  d.neutralPosture();  // the same entry: once
  EXPECT_EQ(t.events("log", "\"line\":\"DdownPosture.value=8").size(), 3u);
  EXPECT_EQ(d.posture(), 8);
  d.changeValueProgrammatically(Act::sit);  // entry 8: praying
  EXPECT_EQ(d.posture(), 9);
  EXPECT_EQ(qCode(t->default0Change.animator()), 21);
}

TEST(ActivityButtons, PrayKeepsRandomModeAndStepsTwiceOthersEndIt) {
  test::TestApp t;
  DdownPosture& d = t->ddownPosture;
  d.dropdown().setValue(3);  // qi gong, posture 4
  d.setRandomPostures(true);
  t.clearTrace();
  t->btnPray.pushButton();
  EXPECT_EQ(d.dropdown().value(), 8);
  EXPECT_TRUE(d.randomPostures());
  EXPECT_EQ(t.events("log", "\"line\":\"DdownPosture.value=").size(), 2u);  // two random steps from 4

  t->btnYoga.pushButton();
  EXPECT_FALSE(d.randomPostures());
  EXPECT_EQ(d.posture(), 2);
  t->btnActRand.pushButton();
  EXPECT_TRUE(d.randomPostures());
  EXPECT_EQ(d.dropdown().value(), 1);  // random leaves the entry alone
}

TEST(BtnAct, BringsAFigureBackThenOpensThePanelAndAPostureClosesIt) {
  test::TestApp t;
  t->ddownAvatar.dropdown().setValue(3);
  ASSERT_FALSE(t->btnPerson.figureShown());
  t->btnAct.pushButton();
  EXPECT_EQ(t->ddownAvatar.dropdown().value(), 0);
  EXPECT_TRUE(t->btnPerson.figureShown());
  EXPECT_TRUE(t->btnAct.panelShown());
  EXPECT_TRUE(t->btnAct.activityChosen());
  for (const char* n : {"imgBgAct", "txtAct", "BtnYoga", "BtnTaiChi", "BtnQiGong", "BtnWalkBk", "BtnWalk",
                        "BtnStand", "BtnPray", "BtnActSit", "BtnActRand"})
    EXPECT_TRUE(t->platform.scene.find(n).activeSelf()) << n;
  EXPECT_FALSE(t->platform.scene.find("BtnLie").activeSelf());

  ASSERT_TRUE(t.press("BtnQiGong"));
  EXPECT_FALSE(t->btnAct.panelShown());
  EXPECT_FALSE(t->platform.scene.find("BtnYoga").activeSelf());
  EXPECT_EQ(qCode(t->default0Change.animator()), 12);
}

}  // namespace
}  // namespace cr

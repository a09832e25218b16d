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
    d.myDropdown.setValue(r.entry);
    EXPECT_EQ(d.value, r.entry + 1);
    EXPECT_EQ(d.exercise, r.exercise);
    for (Animator* a : {t->default0Change.anim, t->default0bChange.anim}) {
      EXPECT_EQ(qCode(a), r.qCode) << "entry " << r.entry;
      EXPECT_EQ(a->getBool("sit"), r.sit) << "entry " << r.entry;
    }
  }
  // An entry beyond the list keeps the figures' activity.
  d.myDropdown.setValue(12);
  EXPECT_EQ(d.value, 13);
  EXPECT_EQ(qCode(t->default0Change.anim), 21);
  EXPECT_EQ(d.exercise, Act::pray);
}

TEST(DdownPosture, RandomStepsMoveOneToThreeAndNeverComeBackToTheIntroduction) {
  test::TestApp t;
  DdownPosture& d = t->ddownPosture;
  d.randomPosture = true;
  d.valueChanged();
  EXPECT_GE(d.value, 1);  // from the start value 0
  EXPECT_LE(d.value, 3);
  bool wrapped = false;
  for (int i = 0; i < 300; ++i) {
    const int before = d.value;
    d.valueChanged();
    const int step = d.value > before ? d.value - before : d.value + 8 - before;
    ASSERT_TRUE(step >= 1 && step <= 3) << before << " -> " << d.value;
    ASSERT_GE(d.value, 2);
    ASSERT_LE(d.value, 9);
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
    d.myDropdown.setValue(1);  // yoga
    t->btnOptions.optionsChanged = c.optionsChanged;
    t->btnRestart.restartPressed = c.restartPressed;
    t->chakra.chakraMode = 1;
    t->chakra.timeLeft = 7;
    t->chakra.doingTour = true;
    d.myDropdown.setValue(0);
    EXPECT_EQ(qCode(t->default0Change.anim), c.figuresReset ? 8 : 14);
    EXPECT_EQ(qCode(t->default0bChange.anim), c.figuresReset ? 8 : 14);
    EXPECT_EQ(d.exercise, c.figuresReset ? Act::intro : Act::yoga);
    EXPECT_FALSE(t->btnRestart.restartPressed);
    EXPECT_EQ(t->chakra.chakraMode, 3);
    EXPECT_EQ(t->chakra.chakrasLeftThisMode, 2);
    EXPECT_EQ(t->chakra.timeLeft, 0);
    EXPECT_EQ(t->chakra.chakraNum, -2);
    EXPECT_FALSE(t->chakra.doingTour);
    EXPECT_TRUE(d.startedOnce);
  }
}

TEST(DdownPosture, StepCodeIsResetOnlyOnceTheIntroductionPostureWasApplied) {
  test::TestApp t;
  DdownPosture& d = t->ddownPosture;
  Animator* a = t->default0Change.anim;
  a->setInteger("sCode", 5);
  d.myDropdown.setValue(2);
  EXPECT_EQ(a->getInteger("sCode"), 5);
  d.myDropdown.setValue(0);
  a->setInteger("sCode", 5);
  t->default0bChange.anim->setInteger("sCode", 5);
  d.myDropdown.setValue(3);
  EXPECT_EQ(a->getInteger("sCode"), 0);
  EXPECT_EQ(t->default0bChange.anim->getInteger("sCode"), 0);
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
  EXPECT_EQ(d.value, 8);
  d.changeValueProgrammatically(Act::sit);  // entry 8: praying
  EXPECT_EQ(d.value, 9);
  EXPECT_EQ(qCode(t->default0Change.anim), 21);
}

TEST(ActivityButtons, PrayKeepsRandomModeAndStepsTwiceOthersEndIt) {
  test::TestApp t;
  DdownPosture& d = t->ddownPosture;
  d.myDropdown.setValue(3);  // qi gong, posture 4
  d.randomPosture = true;
  t.clearTrace();
  t->btnPray.pushButton();
  EXPECT_EQ(d.myDropdown.value(), 8);
  EXPECT_TRUE(d.randomPosture);
  EXPECT_EQ(t.events("log", "\"line\":\"DdownPosture.value=").size(), 2u);  // two random steps from 4

  t->btnYoga.pushButton();
  EXPECT_FALSE(d.randomPosture);
  EXPECT_EQ(d.value, 2);
  t->btnActRand.pushButton();
  EXPECT_TRUE(d.randomPosture);
  EXPECT_EQ(d.myDropdown.value(), 1);  // random leaves the entry alone
}

TEST(BtnAct, BringsAFigureBackThenOpensThePanelAndAPostureClosesIt) {
  test::TestApp t;
  t->ddownAvatar.myDropdown.setValue(3);
  ASSERT_FALSE(t->btnPerson.personOn);
  t->btnAct.pushButton();
  EXPECT_EQ(t->ddownAvatar.myDropdown.value(), 0);
  EXPECT_TRUE(t->btnPerson.personOn);
  EXPECT_TRUE(t->btnAct.panelOpen);
  EXPECT_TRUE(t->btnAct.activityChanged);
  for (const char* n : {"imgBgAct", "txtAct", "BtnYoga", "BtnTaiChi", "BtnQiGong", "BtnWalkBk", "BtnWalk",
                        "BtnStand", "BtnPray", "BtnActSit", "BtnActRand"})
    EXPECT_TRUE(t->platform.scene.find(n).activeSelf()) << n;
  EXPECT_FALSE(t->platform.scene.find("BtnLie").activeSelf());

  t->btnQiGong.pushButton();  // (the start page covers the panel: the button's own verb)
  EXPECT_FALSE(t->btnAct.panelOpen);
  EXPECT_FALSE(t->platform.scene.find("BtnYoga").activeSelf());
  EXPECT_EQ(qCode(t->default0Change.anim), 12);
}

}  // namespace
}  // namespace cr

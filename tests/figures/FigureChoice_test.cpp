// The figure choice: its four entries through the figure button, the gender button's three, and a
// body chosen while no figure is shown.
#include <gtest/gtest.h>

#include "figures/BtnAct.h"
#include "figures/BtnGender.h"
#include "figures/BtnPerson.h"
#include "figures/DdownAvatar.h"
#include "figures/Default0Change.h"
#include "figures/Default0bChange.h"
#include "narration/Explain.h"
#include "support/TestApp.h"

namespace cr {
namespace {

bool figureAShown(App& app) {
  const Default0Change& a = app.default0Change;
  return a.leftEyeDrawable().visible() && a.meshes().shoes.visible() &&
         (a.meshes().male.visible() || a.meshes().female.visible());
}

TEST(FigureChoice, FigureButtonStepsThroughAllFourEntries) {
  struct Step {
    int entry;
    bool personOn, aMale, aShown;
    float aX, bX;
    int femaleVoice;
  };
  const Step kSteps[] = {
      {1, true, false, true, 0, 10000, 1},
      {2, true, false, true, 0.4f, -0.4f, -1},
      {3, false, true, false, 0.4f, 10000, 0},
      {0, true, true, true, 0, 10000, 0},
  };
  test::TestApp t;
  App& app = t.app();
  for (const Step& s : kSteps) {
    app.btnPerson.pushButton();
    EXPECT_EQ(app.ddownAvatar.appliedEntry(), s.entry);
    EXPECT_EQ(app.btnPerson.figureShown(), s.personOn) << s.entry;
    EXPECT_EQ(app.default0Change.male(), s.aMale) << s.entry;
    EXPECT_EQ(app.default0Change.meshes().male.visible(), s.aMale && s.aShown) << s.entry;
    EXPECT_EQ(figureAShown(app), s.aShown) << s.entry;
    EXPECT_NEAR(app.default0Change.gameObject().position().x, s.aX, 1e-5) << s.entry;
    EXPECT_NEAR(app.default0bChange.gameObject().position().x, s.bX, 1e-5) << s.entry;
    EXPECT_EQ(app.ddownAvatar.voiceChoice(), s.femaleVoice) << s.entry;
  }
  // Figure B shown beside figure A with the male body.
  app.btnPerson.pushButton();
  app.btnPerson.pushButton();
  EXPECT_TRUE(app.default0bChange.male());
  EXPECT_TRUE(app.default0bChange.meshes().male.visible());
  EXPECT_FALSE(app.default0bChange.meshes().female.visible());
  EXPECT_FALSE(app.explain.isUsingFemaleVoice());
}

TEST(FigureChoice, GenderButtonStepsThroughTheFirstThreeAndClosesThePanel) {
  test::TestApp t;
  App& app = t.app();
  for (int expected : {1, 2, 0}) {
    app.btnAct.showPanel();
    app.btnGender.pushButton();
    EXPECT_EQ(app.ddownAvatar.appliedEntry(), expected);
    EXPECT_FALSE(app.btnAct.panelShown());
  }
  app.ddownAvatar.dropdown().setValue(3);
  app.btnGender.pushButton();
  EXPECT_EQ(app.ddownAvatar.appliedEntry(), 0);
  EXPECT_TRUE(app.btnPerson.figureShown());
  EXPECT_TRUE(figureAShown(app));
}

TEST(FigureChoice, ABodyChosenWhileNoFigureIsShownStaysHidden) {
  test::TestApp t;
  App& app = t.app();
  app.ddownAvatar.dropdown().setValue(3);
  app.ddownAvatar.dropdown().setValue(1);
  EXPECT_FALSE(app.btnPerson.figureShown());
  EXPECT_FALSE(app.default0Change.male());
  EXPECT_FALSE(figureAShown(app));
  EXPECT_FALSE(app.default0Change.meshes().female.visible());
}

}  // namespace
}  // namespace cr

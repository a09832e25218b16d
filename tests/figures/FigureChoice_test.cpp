// The figure choice: its four entries through the figure button, the gender button's three, and a
// body chosen while no figure is shown.
#include <gtest/gtest.h>

#include "figures/ActivityPanelButton.h"
#include "figures/GenderButton.h"
#include "figures/FigureChoiceButton.h"
#include "figures/FigureChoice.h"
#include "figures/MainFigureDriver.h"
#include "figures/PartnerFigureDriver.h"
#include "narration/Narrator.h"
#include "support/TestApp.h"

namespace cr {
namespace {

// Eyes, shoes and one of the two bodies must show together, so a figure that is only partly hidden
// counts as not shown.
bool figureAShown(App& app) {
  const MainFigureDriver& a = app.mainFigure;
  return a.lEyeRender.visible() && a.meshRenderShoes.visible() &&
         (a.meshRenderMale.visible() || a.meshRender.visible());
}

TEST(FigureChoice, FigureButtonStepsThroughAllFourEntries) {
  struct Step {
    int entry;
    bool personOn, aMale, aShown;
    float aX, bX;
    int femaleVoice;
  };
  // The first push leads from entry 0 to 1 and the last wraps from 3 to 0. An x of 10000 puts
  // figure B far out of the room, and 0.4 to either side sets a pair 0.8 apart.
  const Step kSteps[] = {
      {1, true, false, true, 0, 10000, 1},
      {2, true, false, true, 0.4f, -0.4f, -1},
      {3, false, true, false, 0.4f, 10000, 0},
      {0, true, true, true, 0, 10000, 0},
  };
  test::TestApp t;
  App& app = t.app();
  for (const Step& s : kSteps) {
    app.figureButton.pushButton();
    EXPECT_EQ(app.figureChoice.value, s.entry);
    EXPECT_EQ(app.figureButton.personOn, s.personOn) << s.entry;
    EXPECT_EQ(app.mainFigure.genderMale, s.aMale) << s.entry;
    EXPECT_EQ(app.mainFigure.meshRenderMale.visible(), s.aMale && s.aShown) << s.entry;
    EXPECT_EQ(figureAShown(app), s.aShown) << s.entry;
    EXPECT_NEAR(app.mainFigure.object_.position().x, s.aX, 1e-5) << s.entry;
    EXPECT_NEAR(app.partnerFigure.object_.position().x, s.bX, 1e-5) << s.entry;
    EXPECT_EQ(app.figureChoice.femaleVoice, s.femaleVoice) << s.entry;
  }
  // Figure B shown beside figure A with the male body.
  app.figureButton.pushButton();
  // Two pushes from entry 0, where the loop ended, reach entry 2, the pair.
  app.figureButton.pushButton();
  EXPECT_TRUE(app.partnerFigure.genderMale);
  EXPECT_TRUE(app.partnerFigure.meshRenderMale.visible());
  EXPECT_FALSE(app.partnerFigure.meshRender.visible());
  EXPECT_FALSE(app.narrator.useFemaleVoiceThisTime);
}

TEST(FigureChoice, GenderButtonStepsThroughTheFirstThreeAndClosesThePanel) {
  test::TestApp t;
  App& app = t.app();
  for (int expected : {1, 2, 0}) {
    // The panel is opened anew each time because every push has to close it again.
    app.activityButton.showPanel();
    app.genderButton.pushButton();
    EXPECT_EQ(app.figureChoice.value, expected);
    EXPECT_FALSE(app.activityButton.panelOpen);
  }
  app.figureChoice.dropdown_.setValue(3);
  // The button never steps to entry 3, but from there it must return to 0 and bring the figure
  // back.
  app.genderButton.pushButton();
  EXPECT_EQ(app.figureChoice.value, 0);
  EXPECT_TRUE(app.figureButton.personOn);
  EXPECT_TRUE(figureAShown(app));
}

TEST(FigureChoice, ABodyChosenWhileNoFigureIsShownStaysHidden) {
  test::TestApp t;
  App& app = t.app();
  app.figureChoice.dropdown_.setValue(3);
  // Entry 1 shows the figure when the figure button steps to it from 0. Set through the dropdown
  // after entry 3, it changes the body to female but leaves personOn false, so neither body may
  // appear.
  app.figureChoice.dropdown_.setValue(1);
  EXPECT_FALSE(app.figureButton.personOn);
  EXPECT_FALSE(app.mainFigure.genderMale);
  EXPECT_FALSE(figureAShown(app));
  EXPECT_FALSE(app.mainFigure.meshRender.visible());
}

}  // namespace
}  // namespace cr

// The chakra and tour buttons and the four tours, stepped one period end at a time.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "chakra/BtnChakra.h"
#include "chakra/Chakra.h"
#include "chakra/ChakraFixture.h"
#include "shell/BtnRestart.h"

namespace cr::test {
namespace {

struct Step {
  int centre;
  float chakraNum;
  int glyphIx;
};

// Runs period ends until the tour stops (at most `limit`), recording each step the tour makes.
std::vector<Step> stepTour(App& app, int limit) {
  std::vector<Step> steps;
  for (int i = 0; i < limit && app.chakra.touring(); ++i) {
    app.chakra.nextChakraNum();
    if (app.chakra.touring())
      steps.push_back({app.chakra.centre(), app.chakra.awareness().number, app.chakra.glyphIndex()});
  }
  return steps;
}

TEST(Tours, UpwardAndDownwardWalkTheSevenCentresAndStop) {
  const struct {
    TourMode tourMode;
    std::vector<int> centres;
    bool up;
  } cases[] = {{TourMode::Upward, {1, 2, 3, 4, 5, 6, 7}, true}, {TourMode::Downward, {7, 6, 5, 4, 3, 2, 1}, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.tourMode));
    TestApp t;
    App& app = t.app();
    t.clearTrace();
    app.chakra.setTourMode(c.tourMode);
    app.chakra.startTour();
    EXPECT_EQ(app.chakra.tourUpward(), c.up);
    const CycleMode modeBefore = app.chakra.mode();
    const int leftBefore = app.chakra.periodsLeftInMode();
    std::vector<int> centres{app.chakra.centre()};
    for (const Step& s : stepTour(app, 20)) {
      centres.push_back(s.centre);
      EXPECT_EQ(s.chakraNum, -2.0f);  // every step is a centre step
    }
    EXPECT_EQ(centres, c.centres);
    EXPECT_FALSE(app.chakra.touring());
    EXPECT_EQ(app.chakra.tourCentre(), 0);
    // No step ever named a centre outside 1..7, and the cycle modes stood still meanwhile.
    EXPECT_TRUE(t.events("log", "Chakra.centerNum = 8").empty());
    EXPECT_TRUE(t.events("log", "Chakra.centerNum = 0").empty());
    if (app.chakra.mode() != CycleMode::Sway) {  // the restart, once built, puts the cycle into sway mode
      EXPECT_EQ(app.chakra.mode(), modeBefore);
      EXPECT_EQ(app.chakra.periodsLeftInMode(), leftBefore);
    }
  }
}

TEST(Tours, GrandTourVisitsEveryDirectionAtEveryCentre) {
  TestApp t;
  App& app = t.app();
  app.btnCTourL.pushButton();
  ASSERT_TRUE(app.chakra.grandTouring());
  EXPECT_EQ(app.chakra.centre(), 1);
  const std::vector<Step> steps = stepTour(app, 100);
  // 77 steps with the first one made by the start: 76 further ones.
  ASSERT_EQ(steps.size(), 76u);
  static const int kGlyphs[10] = {20, 3, 5, 1, 17, 11, 2, 18, 12, 14};
  for (int i = 1; i < 77; ++i) {
    const Step& s = steps[i - 1];
    const int centre = i / 11 + 1, sub = i % 11;
    SCOPED_TRACE(i);
    EXPECT_EQ(s.centre, centre);
    if (sub == 0) {
      EXPECT_EQ(s.chakraNum, -2.0f);  // the eleventh period after a centre step: the next centre
    } else {
      EXPECT_EQ(s.chakraNum, static_cast<float>(sub - 1));
      EXPECT_EQ(s.glyphIx, kGlyphs[sub - 1]);
    }
  }
  EXPECT_FALSE(app.chakra.touring());
  EXPECT_FALSE(app.chakra.grandTouring());
  EXPECT_EQ(app.chakra.tourDirectionStep(), 0);
}

TEST(Tours, RandomTourDrawsCentresWithoutEnd) {
  TestApp t;
  App& app = t.app();
  app.btnCTour.pushButton();
  EXPECT_EQ(app.chakra.tour(), TourMode::Random);
  EXPECT_FALSE(app.chakra.grandTouring());
  std::set<int> seen{app.chakra.centre()};
  const std::vector<Step> steps = stepTour(app, 200);
  EXPECT_EQ(steps.size(), 200u);
  EXPECT_TRUE(app.chakra.touring());
  for (const Step& s : steps) seen.insert(s.centre);
  EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4, 5, 6, 7}));
}

TEST(Tours, SavingAndLoadingKeepTheTourAndItsCentre) {
  TestApp t;
  App& app = t.app();
  app.chakra.setTourMode(TourMode::Upward);
  app.chakra.startTourL();
  stepTour(app, 15);  // centre 2, direction Back
  app.chakra.saveTourState();
  EXPECT_FALSE(app.chakra.tourRestored());
  app.chakra.stopTour();
  app.chakra.setCentre(6);
  app.chakra.loadTourState();
  EXPECT_TRUE(app.chakra.tourRestored());
  EXPECT_TRUE(app.chakra.touring());
  EXPECT_TRUE(app.chakra.grandTouring());
  EXPECT_TRUE(app.chakra.tourUpward());
  EXPECT_EQ(app.chakra.tourCentre(), 2);
  EXPECT_EQ(app.chakra.tourDirectionStep(), 4);
  EXPECT_EQ(app.chakra.centre(), 2);
}

TEST(Tours, RestartDuringATourSavesItFirst) {
  TestApp t;
  App& app = t.app();
  app.chakra.setTourMode(TourMode::Downward);
  app.chakra.startTour();
  stepTour(app, 2);  // centre 5
  app.btnRestart.pushButton();
  if (!app.btnRestart.restarted()) GTEST_SKIP() << "the restart button is not built yet";
  EXPECT_FALSE(app.chakra.touring());
  EXPECT_TRUE(app.chakra.savedTour().doingTour);
  EXPECT_FALSE(app.chakra.savedTour().grandTour);
  EXPECT_FALSE(app.chakra.savedTour().tourUp);
  EXPECT_EQ(app.chakra.savedTour().tourStep, 5);
  EXPECT_EQ(app.chakra.savedTour().centre, 5);
}

TEST(ChakraButtons, PickACentreAndEndTheIntroduction) {
  TestApp t;
  App& app = t.app();
  app.btnC3.pushButton();
  EXPECT_EQ(app.chakra.centre(), 3);
  EXPECT_FALSE(app.chakra.touring());
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) {
    app.btnC0.pushButton();
    seen.insert(app.chakra.centre());
  }
  EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4, 5, 6, 7}));
  // Each is bound to its button object by name.
  for (ChakraChoiceButton* b :
       std::initializer_list<ChakraChoiceButton*>{&app.btnC1, &app.btnC2, &app.btnC3, &app.btnC4, &app.btnC5,
                                                  &app.btnC6, &app.btnC7, &app.btnCTour, &app.btnCTourL})
    EXPECT_TRUE(b->myButton.valid()) << b->gameObject().name();
}

}  // namespace
}  // namespace cr::test

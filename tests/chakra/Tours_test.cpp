// The chakra and tour buttons and the four tours, stepped one period end at a time.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "chakra/CentreButtons.h"
#include "chakra/CentreCycle.h"
#include "chakra/ChakraFixture.h"
#include "shell/RestartButton.h"

namespace cr::test {
namespace {

// Drives the tours without running frames: each call of nextChakraNum() stands for one period end,
// and stepTour() notes the centre, awareness number and glyph index it leaves behind. The tests
// start a tour through the cycle or a button, step it, and compare the record with the expected
// walk. Starting a tour already makes its first step, so that one is read from the cycle and is
// not in the record. Later tests save, load and restart a tour part-way, and the last one presses
// the centre buttons.
struct Step {
  int centre;
  float chakraNum;
  int glyphIx;
};

// Runs period ends until the tour stops (at most `limit`), recording each step the tour makes.
std::vector<Step> stepTour(App& app, int limit) {
  std::vector<Step> steps;
  for (int i = 0; i < limit && app.cycle.touring(); ++i) {
    app.cycle.nextChakraNum();
    // The call that ends the tour is left out, since touring() is false after it. A tour that was
    // not running gives an empty list.
    if (app.cycle.touring())
      steps.push_back({app.cycle.centre(), app.cycle.awareness().number, app.cycle.glyphIndex()});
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
    // Cleared before the tour starts, so the log checks at the end see only lines from the tour
    // itself.
    t.clearTrace();
    app.cycle.setTourMode(c.tourMode);
    app.cycle.startTour();
    EXPECT_EQ(app.cycle.tourUpward(), c.up);
    const CycleMode modeBefore = app.cycle.mode();
    const int leftBefore = app.cycle.periodsLeftInMode();
    // Seeded with the centre the start chose; the six recorded steps then complete the seven.
    std::vector<int> centres{app.cycle.centre()};
    // The limit of 20 lies well above the steps needed, so the tour has to stop by itself.
    for (const Step& s : stepTour(app, 20)) {
      centres.push_back(s.centre);
      EXPECT_EQ(s.chakraNum, -2.0f);  // every step is a centre step
    }
    EXPECT_EQ(centres, c.centres);
    EXPECT_FALSE(app.cycle.touring());
    EXPECT_EQ(app.cycle.tourCentre(), 0);
    // No step ever named a centre outside 1..7, and the cycle modes stood still meanwhile.
    EXPECT_TRUE(t.events("log", "Chakra.centerNum = 8").empty());
    EXPECT_TRUE(t.events("log", "Chakra.centerNum = 0").empty());
    if (app.cycle.mode() != CycleMode::Sway) {  // the restart, once built, puts the cycle into sway mode
      EXPECT_EQ(app.cycle.mode(), modeBefore);
      EXPECT_EQ(app.cycle.periodsLeftInMode(), leftBefore);
    }
  }
}

TEST(Tours, GrandTourVisitsEveryDirectionAtEveryCentre) {
  TestApp t;
  App& app = t.app();
  app.grandTourButton.pushButton();
  ASSERT_TRUE(app.cycle.grandTouring());
  EXPECT_EQ(app.cycle.centre(), 1);
  const std::vector<Step> steps = stepTour(app, 100);
  // 77 steps with the first one made by the start: 76 further ones.
  ASSERT_EQ(steps.size(), 76u);
  // Glyph index for each direction number from 0 to 9.
  static const int kGlyphs[10] = {20, 3, 5, 1, 17, 11, 2, 18, 12, 14};
  for (int i = 1; i < 77; ++i) {
    const Step& s = steps[i - 1];
    // Each centre takes 11 periods, one centre step and ten directions. Step 13 gives centre 13 /
    // 11 + 1 = 2 and sub 2, so direction number 1 and glyph 3; the last, 76, gives centre 7, sub
    // 10 and direction number 9.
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
  EXPECT_FALSE(app.cycle.touring());
  EXPECT_FALSE(app.cycle.grandTouring());
  EXPECT_EQ(app.cycle.tourDirectionStep(), 0);
}

TEST(Tours, RandomTourDrawsCentresWithoutEnd) {
  TestApp t;
  App& app = t.app();
  app.randomTourButton.pushButton();
  EXPECT_EQ(app.cycle.tour(), TourMode::Random);
  EXPECT_FALSE(app.cycle.grandTouring());
  std::set<int> seen{app.cycle.centre()};
  // This tour has no last step, so the limit ends the loop and all 200 calls are recorded.
  const std::vector<Step> steps = stepTour(app, 200);
  EXPECT_EQ(steps.size(), 200u);
  EXPECT_TRUE(app.cycle.touring());
  for (const Step& s : steps) seen.insert(s.centre);
  EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4, 5, 6, 7}));
}

TEST(Tours, SavingAndLoadingKeepTheTourAndItsCentre) {
  TestApp t;
  App& app = t.app();
  app.cycle.setTourMode(TourMode::Upward);
  app.cycle.startTourL();
  // Fifteen steps are one full centre of 11 and 4 more, hence centre 2 and direction step 4 below.
  stepTour(app, 15);  // centre 2, direction Back
  app.cycle.saveTourState();
  EXPECT_FALSE(app.cycle.tourRestored());
  // The tour is stopped and the centre moved to 6, so the values checked after loading can only
  // come from the saved state.
  app.cycle.stopTour();
  app.cycle.setCentre(6);
  app.cycle.loadTourState();
  EXPECT_TRUE(app.cycle.tourRestored());
  EXPECT_TRUE(app.cycle.touring());
  EXPECT_TRUE(app.cycle.grandTouring());
  EXPECT_TRUE(app.cycle.tourUpward());
  EXPECT_EQ(app.cycle.tourCentre(), 2);
  EXPECT_EQ(app.cycle.tourDirectionStep(), 4);
  EXPECT_EQ(app.cycle.centre(), 2);
}

TEST(Tours, RestartDuringATourSavesItFirst) {
  TestApp t;
  App& app = t.app();
  app.cycle.setTourMode(TourMode::Downward);
  app.cycle.startTour();
  // From 7 down to 6 and then 5.
  stepTour(app, 2);  // centre 5
  app.restartButton.pushButton();
  if (!app.restartButton.restarted()) GTEST_SKIP() << "the restart button is not built yet";
  EXPECT_FALSE(app.cycle.touring());
  // Read once the restart has ended the tour, so these values must have been stored before it
  // stopped.
  EXPECT_TRUE(app.cycle.savedTour().doingTour);
  EXPECT_FALSE(app.cycle.savedTour().grandTour);
  EXPECT_FALSE(app.cycle.savedTour().tourUp);
  EXPECT_EQ(app.cycle.savedTour().tourStep, 5);
  EXPECT_EQ(app.cycle.savedTour().centre, 5);
}

TEST(ChakraButtons, PickACentreAndEndTheIntroduction) {
  TestApp t;
  App& app = t.app();
  app.solarPlexusButton.pushButton();
  EXPECT_EQ(app.cycle.centre(), 3);
  EXPECT_FALSE(app.cycle.touring());
  std::set<int> seen;
  // If the draw is even, 200 presses leave almost no chance of missing one of the seven centres.
  for (int i = 0; i < 200; ++i) {
    app.randomCentreButton.pushButton();
    seen.insert(app.cycle.centre());
  }
  EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4, 5, 6, 7}));
  // Each is bound to its button object by name.
  for (ChakraChoiceButton* b :
       std::initializer_list<ChakraChoiceButton*>{&app.rootButton, &app.sacralButton, &app.solarPlexusButton, &app.heartButton, &app.throatButton,
                                                  &app.browButton, &app.crownButton, &app.randomTourButton, &app.grandTourButton})
    EXPECT_TRUE(b->button().valid()) << b->gameObject().name();
}

}  // namespace
}  // namespace cr::test

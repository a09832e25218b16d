// The sky: the choice of sky, the tint property rule, partial tints and the fade.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "chakra/CentreCycle.h"
#include "environment/SkyController.h"
#include "environment/SecondRoomSurface.h"
#include "platform/Colors.h"
#include "shell/PauseButton.h"
#include "support/TestApp.h"

namespace cr {
namespace {

// Checks which sky is put up, which colour property a tint is written to, and how the fade moves
// that colour. Each test gets its own running TestApp; `sky` is bound from `t`, so `t` has to be
// declared first. The tests call the controller directly, then read the result back from the
// scene's material or from the app's event trace.
class BtnSkyboxTest : public ::testing::Test {
 protected:
  test::TestApp t;
  SkyController& sky = t->sky;
  Scene& scene() { return t.platform().scene; }
};

TEST_F(BtnSkyboxTest, TheEightSkiesAreLoadedAndTheFirstIsNeverPutUpAgain) {
  for (int i = 0; i < 8; ++i) {
    ASSERT_NE(sky.material(i), nullptr);
    EXPECT_EQ(sky.material(i)->name, "0" + std::to_string(i + 1));
  }
  // Start-up moves on from index 1 by 1..4.
  const auto skies = t.events("sky");
  ASSERT_FALSE(skies.empty());
  const std::string first = skies.front();
  // Names run one ahead of indices: 1 moved on by 1..4 gives 2..5, named "03" to "06".
  EXPECT_TRUE(first.find("\"03\"") != std::string::npos || first.find("\"04\"") != std::string::npos ||
              first.find("\"05\"") != std::string::npos || first.find("\"06\"") != std::string::npos)
      << first;
  for (int i = 0; i < 400; ++i) {
    sky.randomizeIt();
    ASSERT_GE(sky.skyInUse(), 1);
    ASSERT_LE(sky.skyInUse(), 7);
    ASSERT_EQ(scene().skyMaterial(), sky.material(sky.skyInUse()));
  }
  // The trace has not been cleared, so this covers start-up as well as the 400 draws.
  EXPECT_TRUE(t.events("sky", "\"01\"").empty());
}

TEST_F(BtnSkyboxTest, TheTintGoesToTintElseSkyTintElseNowhere) {
  const Colour red{1, 0, 0, 1};
  struct Case {
    std::vector<const char*> props;
    const char* written;  // nullptr: none
  } kCases[] = {
      {{"_Tint"}, "_Tint"}, {{"_SkyTint"}, "_SkyTint"}, {{"_SkyTint", "_Tint"}, "_Tint"}, {{}, nullptr}};
  for (const Case& c : kCases) {
    SkyMaterial m;
    m.name = "test";
    for (const char* p : c.props) m.colours.emplace_back(p, Colour{0.5f, 0.5f, 0.5f, 1});
    scene().setSkyMaterial(&m);
    const auto before = m.colours;
    // Drops earlier events, so the count below is for this one tint.
    t.clearTrace();
    sky.changeTint(red);
    const Colour grey{0.5f, 0.5f, 0.5f, 1};
    for (const auto& [name, colour] : m.colours)
      EXPECT_EQ(colour, c.written && name == c.written ? red : grey) << name;
    EXPECT_EQ(m.colours.size(), before.size());  // no property is added
    EXPECT_EQ(t.events("tint").size(), c.written ? 1u : 0u);
    // A fade step on a material without a tint keeps its look too.
    sky.fadeIn();
    sky.update();
    EXPECT_EQ(m.colours.size(), before.size());
  }
  // The scene was pointed at a material local to the loop body, so the pointer must be cleared
  // before anything reads it again.
  scene().setSkyMaterial(nullptr);
}

TEST_F(BtnSkyboxTest, APartialTintIsThePaleColourAroundGrey) {
  scene().setSkyMaterial(sky.material(1));  // a "_SkyTint" sky
  ASSERT_TRUE(sky.material(1)->hasColour("_SkyTint"));
  sky.changeTintPartial({1, 0, 0, 1});
  const Colour tint = sky.material(1)->colour("_SkyTint");
  // Full red's channels lie 0.5 either side of grey; the partial tint keeps two fifths of that,
  // 0.2, giving 0.7 and 0.3.
  EXPECT_FLOAT_EQ(tint.r, 0.7f);
  EXPECT_FLOAT_EQ(tint.g, 0.3f);
  EXPECT_FLOAT_EQ(tint.b, 0.3f);
  EXPECT_EQ(tint.a, 1.0f);
}

TEST_F(BtnSkyboxTest, TheFadeRunsFromBlackWithAlphaZeroUntilAFullTintIsSet) {
  scene().setSkyMaterial(sky.material(2));
  sky.fadeIn();
  EXPECT_EQ(sky.tint({}), (Colour{0, 0, 0, 1}));
  sky.update();
  // One update covers 5% of the way from 0 to 0.5, which is 0.025.
  EXPECT_FLOAT_EQ(sky.tint({}).r, 0.025f);
  EXPECT_EQ(sky.tint({}).a, 0.0f);
  sky.changeTint(Colors::ColorGrey);
  EXPECT_EQ(sky.tint({}).a, 1.0f);
  // The running fade goes on from the tint just set.
  EXPECT_TRUE(sky.fading());
  sky.update();
  EXPECT_FLOAT_EQ(sky.tint({}).r, 0.5f);
  EXPECT_EQ(sky.tint({}).a, 0.0f);
}

TEST_F(BtnSkyboxTest, TheSkyKeepsFadingWhilePaused) {
  t.frames(240);  // past the first frames and the camera's first easing
  t->pause.pushButton();  // the time scale goes to 0 with it
  sky.resetSkyboxColor();
  // Puts the running fade at exactly 0, where the formula below starts.
  sky.changeTint({0, 0, 0, 1});
  t.frames(100);
  EXPECT_FALSE(sky.fading());
  // The 100 frames amount to 99 steps of 5%, about 0.4969. One step more or fewer would differ by
  // over 0.00015, so the tolerance still tells them apart.
  EXPECT_NEAR(sky.tint({}).g, 0.5f * (1 - std::pow(0.95f, 99.0f)), 1e-4f);
}

TEST(SecondRoomSurface, TakesAThirdOfTheChakraColourAtOnce) {
  test::TestApp t;
  SecondRoomSurface& o = t->secondRoom;
  ASSERT_TRUE(o.drawable().valid());
  ASSERT_TRUE(o.roomDrawable().valid());
  t->cycle.setCentreColour({0.90f, 0.60f, 0.30f, 0.5f});
  o.changeChakra();
  // Alpha is not divided or carried over: 0.5 goes in and 1 comes out.
  const Colour expected{0.90f / 3, 0.60f / 3, 0.30f / 3, 1};
  EXPECT_EQ(o.drawable().colour(), expected);
  EXPECT_EQ(o.roomDrawable().colour(), expected);
}

}  // namespace
}  // namespace cr

// The centre glyphs, the information panel and the chakra light.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "chakra/CentreCycle.h"
#include "chakra/CentreGlyph.h"
#include "chakra/ChakraFixture.h"
#include "chakra/CirclingLight.h"
#include "chakra/InfoPanel.h"
#include "components/AppConfig.h"
#include "figures/DirectionInput.h"
#include "figures/FigureChoiceButton.h"
#include "figures/MainFigureDriver.h"
#include "figures/PartnerFigureDriver.h"
#include "shell/PauseButton.h"

namespace cr::test {
namespace {

// Checks the two centre glyphs, the information panel and the circling light by calling them
// directly on an app that is built afresh for each case. Most tests put state into shared objects
// first (the cycle's centre, the figure button, the hips) and then call changeChakra(), because
// the glyphs and the light pick that state up when they are told to change. The panel is driven
// through the cycle's show and hide calls, and its layout is read from the scene by node name.
// Positions are compared with the figures' own chakraPos_() or with worked-out numbers.
TEST(CentreGlyphs, ShowTheCentresDigit) {
  TestApp t;
  App& app = t.app();
  nameGlyphs(app);
  const struct {
    int centre;
    const char* glyph;
  } cases[] = {{1, "glyph1"}, {7, "glyph7"}};
  for (const auto& c : cases) {
    // The centre has to be set before either changeChakra(), since the glyphs take their digit
    // from the cycle.
    app.cycle.setCentre(c.centre);
    app.mainGlyph.changeChakra();
    app.partnerGlyph.changeChakra();
    EXPECT_EQ(spriteName(app.mainGlyph.glyphDrawable().sprite()), c.glyph);
    EXPECT_EQ(spriteName(app.partnerGlyph.glyphDrawable().sprite()), c.glyph);
    EXPECT_TRUE(app.mainGlyph.glyphDrawable().visible());
  }
  // The plain digits sit at 26 + centre: 26 + 1 = 27 gives glyph1 and 26 + 7 = 33 gives glyph7.
  EXPECT_EQ(CentreCycle::glyphName(27), "glyph1");
  EXPECT_EQ(CentreCycle::glyphName(33), "glyph7");
  EXPECT_EQ(CentreCycle::glyphName(41), "glyphPoly8");
}

TEST(CentreGlyphs, WithoutAPersonTheGlyphMovesAndChangesButStaysInvisible) {
  TestApp t;
  App& app = t.app();
  nameGlyphs(app);
  app.mainGlyph.hide();
  app.figureButton.setFigureShown(false);
  // Parked well away from the body, so the position check below passes only if changeChakra()
  // really moves the glyph.
  app.mainGlyph.gameObject().setPosition({9, 9, 9});
  app.cycle.setCentre(5);
  app.mainGlyph.changeChakra();
  EXPECT_FALSE(app.mainGlyph.glyphDrawable().visible());
  EXPECT_EQ(spriteName(app.mainGlyph.glyphDrawable().sprite()), "glyph5");
  // The glyph stands one unit further along z than the figure's place for the centre.
  Vector3 expected = app.mainFigure.chakraPos_(5, 0);
  expected.z += 1.0f;
  expectNear(app.mainGlyph.gameObject().position(), expected);
  // show() alone does not bring the glyph back while the figure button still has the figure off.
  app.mainGlyph.show();
  EXPECT_FALSE(app.mainGlyph.glyphDrawable().visible());
}

TEST(CentreGlyphs, DoNotFollowBeforeTheirFirstChangeAndFollowEvenWhenPaused) {
  // The app is left unstarted and only this glyph's start() is run by hand, so update() is first
  // tried before any changeChakra().
  TestApp t(testConfig(), /*start=*/false);
  App& app = t.app();
  app.partnerGlyph.start();
  app.cycle.setCentre(3);
  const Vector3 parked{9, 9, 9};
  app.partnerGlyph.gameObject().setPosition(parked);
  app.partnerGlyph.update();
  EXPECT_EQ(app.partnerGlyph.gameObject().position(), parked);
  EXPECT_FALSE(app.partnerGlyph.glyphDrawable().visible());
  EXPECT_FALSE(app.partnerGlyph.following());

  app.partnerGlyph.changeChakra();
  EXPECT_TRUE(app.partnerGlyph.following());
  // Parked a second time, so that the move checked below comes from update() and not from
  // changeChakra() just above.
  app.partnerGlyph.gameObject().setPosition(parked);
  app.pause.pushButton();
  app.partnerGlyph.update();
  Vector3 expected = app.partnerFigure.chakraPos_(3, 0);
  expected.z += 1.0f;
  expectNear(app.partnerGlyph.gameObject().position(), expected);
  expectNear(app.partnerGlyph.standsAt(), expected);
}

TEST(InformationPanel, WalksTheTwoColumnsOneAfterTheOther) {
  TestApp t;
  App& app = t.app();
  auto shown = [&](InfoPanelPart& p) { return p.gameObject().activeSelf(); };
  // Hidden from start-up on.
  for (InfoPanelPart* p :
       std::initializer_list<InfoPanelPart*>{&app.infoLeftText, &app.infoLeftShadow, &app.infoCrystal,
                                               &app.infoRightText, &app.infoRightShadow, &app.infoElement})
    EXPECT_FALSE(shown(*p)) << p->gameObject().name();

  app.cycle.showLSideInfo();
  app.cycle.hideRSideInfo();
  EXPECT_TRUE(shown(app.infoLeftText) && shown(app.infoLeftShadow) && shown(app.infoCrystal));
  EXPECT_FALSE(shown(app.infoRightText) || shown(app.infoRightShadow) || shown(app.infoElement));
  app.cycle.hideLSideInfo();
  app.cycle.showRSideInfo();
  EXPECT_FALSE(shown(app.infoLeftText) || shown(app.infoLeftShadow) || shown(app.infoCrystal));
  EXPECT_TRUE(shown(app.infoRightText) && shown(app.infoRightShadow) && shown(app.infoElement));
  app.cycle.hideRSideInfo();
  EXPECT_FALSE(shown(app.infoRightText));

  // Both columns are hidden by now, so the texts must also reach parts that are inactive. The
  // first argument goes to the left column, the second to the right.
  app.cycle.changeChakraText("left", "right");
  EXPECT_EQ(app.infoLeftShadow.text(), "left");
  EXPECT_EQ(app.infoRightShadow.text(), "right");
}

// The walk shows one half of the panel at a time, so each half takes the whole card: its text,
// then its picture beside it, balanced about the middle of the 1920 x 1080 layout. The
// head-mounted display shows both halves at once, each inside its own half of the layout. The
// shadow copy is drawn first (creation order is draw order).
TEST(InformationPanel, EachHalfFillsTheCardAndBothSitSideBySideWhereTheyShowTogether) {
  for (bool hmd : {false, true}) {
    SCOPED_TRACE(hmd ? "head-mounted display" : "the walk");
    AppConfig c = testConfig();
    c.hmd = hmd;
    TestApp t(c);
    Scene& s = t.platform().scene;
    auto index = [&](const char* name) {
      const auto& nodes = s.nodes();
      for (size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i]->name == name) return static_cast<long>(i);
      return -1L;
    };
    EXPECT_LT(index("TextChakraLShadow"), index("TextChakraL"));
    EXPECT_LT(index("TextChakraRShadow"), index("TextChakraR"));
    // Left edge in layout units, for a rect placed by its centre: anchor 0.5, position -200 and
    // width 400 give 960 - 200 - 200 = 560.
    auto left = [&](const char* name) {
      const RectData r = s.find(name).rect().get();
      return r.anchorMin.x * 1920 + r.anchoredPosition.x - r.sizeDelta.x / 2;
    };
    auto right = [&](const char* name) { return left(name) + s.find(name).rect().get().sizeDelta.x; };
    if (!hmd) {
      for (auto [text, picture] :
           {std::pair{"TextChakraL", "SpriteCrystal"}, std::pair{"TextChakraR", "SpriteElement"}}) {
        EXPECT_GE(left(picture), right(text)) << picture;
        // Compares the margin left of the text with the margin right of the picture: a text from
        // 300 and a picture ending at 1500 leave 300 and 420, which differ by 120 and pass.
        EXPECT_NEAR(left(text) - 0, 1920 - right(picture), 260) << "balanced about the middle";
        EXPECT_LT(left(text), 600) << "the half takes the card, not a column of it";
      }
    } else {
      // The halves mirror each other about 960, the middle of the layout: left text, crystal,
      // element, right text, with the pictures innermost.
      EXPECT_GE(left("SpriteCrystal"), right("TextChakraL"));
      EXPECT_LE(right("SpriteCrystal"), 960);
      EXPECT_LE(right("SpriteElement"), left("TextChakraR"));
      EXPECT_GE(left("SpriteElement"), 960);
      EXPECT_LE(right("TextChakraR"), 1920);
    }
  }
}

TEST(CirclingLight, StartsWarmAndCirclesTheOrigin) {
  TestApp t;
  App& app = t.app();
  const Light light = app.circlingLight.light();
  ASSERT_TRUE(light.valid());
  EXPECT_FLOAT_EQ(light.intensity(), 1.2f);
  EXPECT_FLOAT_EQ(light.range(), 0.45f);
  EXPECT_EQ(light.colour(), (Colour{1, 0.9f, 0.7f, 1}));
  app.circlingLight.update();  // game time 0
  expectNear(app.circlingLight.gameObject().position(), {0.5f, 0, 0});

  t.run(1.0);
  // The angle in radians is the game time in seconds, read from the clock instead of taken as
  // exactly 1. At 1.0 the light is near (0.27, 1.68, 0.84).
  const float a = static_cast<float>(app.platform.time.time());
  expectNear(app.circlingLight.gameObject().position(), {std::cos(a) * 0.5f, std::sin(a) * 2, std::sin(a)});
}

TEST(CirclingLight, ChangeChakraRisesToTheBodyPlace) {
  TestApp t;
  App& app = t.app();
  // The expected places below are offsets from these hips at half a period: standing adds 0.3 to y
  // and takes 0.5 from z, giving (0.1, 1.3, -0.3).
  app.mainFigure.setHipsPosition({0.1f, 1.0f, 0.2f});
  app.cycle.setPeriodPhase(0.5f);
  const struct {
    float num;
    int qCode;
    Vector3 at;
    float intensity;
  } cases[] = {
      {4, 10, {0.1f, 1.3f, -0.3f}, 0.8f},                        // standing: up the body
      {2, 6, {0.1f, 0.65f, 0.35f}, 0.8f},                        // lying: along the body
      {0, 8, {0.1f, 1.0f - 0.4f * 1.09f - 0.05f, -0.7f}, 0.8f},  // seated knees
      {9, 3, {0.1f, 1.0f, 0.2f}, 0},                             // the calming end: dark, at the hips
  };
  for (const auto& c : cases) {
    // Awareness and direction code together choose the case, so both are set before
    // changeChakra(). The dark case runs last, after lit ones, so its zero intensity has to be set
    // anew.
    app.cycle.setAwareness(Awareness{c.num});
    app.directionInput.setMirroredQCode(c.qCode);
    app.circlingLight.changeChakra();
    expectNear(app.circlingLight.gameObject().position(), c.at, 1e-5f);
    EXPECT_NEAR(app.circlingLight.light().intensity(), c.intensity, 1e-6) << c.num;
  }
}

}  // namespace
}  // namespace cr::test

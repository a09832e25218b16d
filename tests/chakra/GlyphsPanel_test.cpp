// The centre glyphs, the information panel and the chakra light.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "chakra/Chakra.h"
#include "chakra/ChakraFixture.h"
#include "chakra/ChakraGlyph.h"
#include "chakra/ChakraLight.h"
#include "chakra/ChakraPanel.h"
#include "figures/BtnPerson.h"
#include "figures/Default0Change.h"
#include "figures/Default0bChange.h"
#include "figures/VectorChange.h"
#include "shell/BtnPause.h"

namespace cr::test {
namespace {

TEST(CentreGlyphs, ShowTheCentresDigit) {
  TestApp t;
  App& app = t.app();
  nameGlyphs(app);
  const struct {
    int centre;
    const char* glyph;
  } cases[] = {{1, "glyph1"}, {7, "glyph7"}};
  for (const auto& c : cases) {
    app.chakra.setCentre(c.centre);
    app.chakraGlyph.changeChakra();
    app.chakraGlyphb.changeChakra();
    EXPECT_EQ(spriteName(app.chakraGlyph.myRenderer.sprite()), c.glyph);
    EXPECT_EQ(spriteName(app.chakraGlyphb.myRenderer.sprite()), c.glyph);
    EXPECT_TRUE(app.chakraGlyph.myRenderer.visible());
  }
  EXPECT_EQ(Chakra::glyphName(27), "glyph1");
  EXPECT_EQ(Chakra::glyphName(33), "glyph7");
  EXPECT_EQ(Chakra::glyphName(41), "glyphPoly8");
}

TEST(CentreGlyphs, WithoutAPersonTheGlyphMovesAndChangesButStaysInvisible) {
  TestApp t;
  App& app = t.app();
  nameGlyphs(app);
  app.chakraGlyph.hide();
  app.btnPerson.setFigureShown(false);
  app.chakraGlyph.myObject.setPosition({9, 9, 9});
  app.chakra.setCentre(5);
  app.chakraGlyph.changeChakra();
  EXPECT_FALSE(app.chakraGlyph.myRenderer.visible());
  EXPECT_EQ(spriteName(app.chakraGlyph.myRenderer.sprite()), "glyph5");
  Vector3 expected = app.default0Change.myChakraPos(5, 0);
  expected.z += 1.0f;
  expectNear(app.chakraGlyph.myObject.position(), expected);
  app.chakraGlyph.show();
  EXPECT_FALSE(app.chakraGlyph.myRenderer.visible());
}

TEST(CentreGlyphs, DoNotFollowBeforeTheirFirstChangeAndFollowEvenWhenPaused) {
  TestApp t(testConfig(), /*start=*/false);
  App& app = t.app();
  app.chakraGlyphb.start();
  app.chakra.setCentre(3);
  const Vector3 parked{9, 9, 9};
  app.chakraGlyphb.myObject.setPosition(parked);
  app.chakraGlyphb.update();
  EXPECT_EQ(app.chakraGlyphb.myObject.position(), parked);
  EXPECT_FALSE(app.chakraGlyphb.myRenderer.visible());
  EXPECT_FALSE(app.chakraGlyphb.started);

  app.chakraGlyphb.changeChakra();
  EXPECT_TRUE(app.chakraGlyphb.started);
  app.chakraGlyphb.myObject.setPosition(parked);
  app.btnPause.pushButton();
  app.chakraGlyphb.update();
  Vector3 expected = app.default0bChange.myChakraPos(3, 0);
  expected.z += 1.0f;
  expectNear(app.chakraGlyphb.myObject.position(), expected);
  expectNear(app.chakraGlyphb.chakraCameraPos, expected);
}

TEST(InformationPanel, WalksTheTwoColumnsOneAfterTheOther) {
  TestApp t;
  App& app = t.app();
  auto shown = [&](ChakraPanelPart& p) { return p.myObject.activeSelf(); };
  // Hidden from start-up on.
  for (ChakraPanelPart* p :
       std::initializer_list<ChakraPanelPart*>{&app.textChakraL, &app.textChakraLShadow, &app.spriteCrystal,
                                               &app.textChakraR, &app.textChakraRShadow, &app.spriteElement})
    EXPECT_FALSE(shown(*p)) << p->myObject.name();

  app.chakra.showLSideInfo();
  app.chakra.hideRSideInfo();
  EXPECT_TRUE(shown(app.textChakraL) && shown(app.textChakraLShadow) && shown(app.spriteCrystal));
  EXPECT_FALSE(shown(app.textChakraR) || shown(app.textChakraRShadow) || shown(app.spriteElement));
  app.chakra.hideLSideInfo();
  app.chakra.showRSideInfo();
  EXPECT_FALSE(shown(app.textChakraL) || shown(app.textChakraLShadow) || shown(app.spriteCrystal));
  EXPECT_TRUE(shown(app.textChakraR) && shown(app.textChakraRShadow) && shown(app.spriteElement));
  app.chakra.hideRSideInfo();
  EXPECT_FALSE(shown(app.textChakraR));

  app.chakra.changeChakraText("left", "right");
  EXPECT_EQ(app.textChakraLShadow.myText.text(), "left");
  EXPECT_EQ(app.textChakraRShadow.myText.text(), "right");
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
    auto left = [&](const char* name) {
      const RectData r = s.find(name).rect().get();
      return r.anchorMin.x * 1920 + r.anchoredPosition.x - r.sizeDelta.x / 2;
    };
    auto right = [&](const char* name) { return left(name) + s.find(name).rect().get().sizeDelta.x; };
    if (!hmd) {
      for (auto [text, picture] :
           {std::pair{"TextChakraL", "SpriteCrystal"}, std::pair{"TextChakraR", "SpriteElement"}}) {
        EXPECT_GE(left(picture), right(text)) << picture;
        EXPECT_NEAR(left(text) - 0, 1920 - right(picture), 260) << "balanced about the middle";
        EXPECT_LT(left(text), 600) << "the half takes the card, not a column of it";
      }
    } else {
      EXPECT_GE(left("SpriteCrystal"), right("TextChakraL"));
      EXPECT_LE(right("SpriteCrystal"), 960);
      EXPECT_LE(right("SpriteElement"), left("TextChakraR"));
      EXPECT_GE(left("SpriteElement"), 960);
      EXPECT_LE(right("TextChakraR"), 1920);
    }
  }
}

TEST(ChakraLight, StartsWarmAndCirclesTheOrigin) {
  TestApp t;
  App& app = t.app();
  const Light light = app.chakraLight.light();
  ASSERT_TRUE(light.valid());
  EXPECT_FLOAT_EQ(light.intensity(), 1.2f);
  EXPECT_FLOAT_EQ(light.range(), 0.45f);
  EXPECT_EQ(light.colour(), (Colour{1, 0.9f, 0.7f, 1}));
  app.chakraLight.update();  // game time 0
  expectNear(app.chakraLight.gameObject().position(), {0.5f, 0, 0});

  t.run(1.0);
  const float a = static_cast<float>(app.platform.time.time());
  expectNear(app.chakraLight.gameObject().position(), {std::cos(a) * 0.5f, std::sin(a) * 2, std::sin(a)});
}

TEST(ChakraLight, ChangeChakraRisesToTheBodyPlace) {
  TestApp t;
  App& app = t.app();
  app.default0Change.setHipsPosition({0.1f, 1.0f, 0.2f});
  app.chakra.setPeriodPhase(0.5f);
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
    app.chakra.setAwareness(Awareness{c.num});
    app.vectorChange.setMirroredQCode(c.qCode);
    app.chakraLight.changeChakra();
    expectNear(app.chakraLight.gameObject().position(), c.at, 1e-5f);
    EXPECT_NEAR(app.chakraLight.light().intensity(), c.intensity, 1e-6) << c.num;
  }
}

}  // namespace
}  // namespace cr::test

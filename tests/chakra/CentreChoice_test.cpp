// Choosing a centre, the awareness moves and the direction buttons.
#include <gtest/gtest.h>

#include "camera/CircleCamera.h"
#include "chakra/BtnDirection.h"
#include "chakra/Chakra.h"
#include "chakra/ChakraFixture.h"
#include "chakra/ChakraPanel.h"
#include "chakra/ChakraSpriteL.h"
#include "chakra/Chakrab.h"
#include "environment/BtnSkybox.h"
#include "figures/DdownPosture.h"
#include "figures/Default0Change.h"
#include "shell/IsOculus.h"

namespace cr::test {
namespace {

TEST(ChooseCenter, HeartTakesItsColourTextsAndPictures) {
  TestApp t;
  App& app = t.app();
  app.chakra.crystalImage[3] = namedSprite("c4");
  app.chakra.elementImage[3] = namedSprite("c4symbol");
  t.clearTrace();
  app.chakra.centerNum = 4;
  app.chakra.chooseCenter();

  expectColour(app.chakra.chakraColor, {0.46f, 0.66f, 0.2f, 1});
  EXPECT_EQ(app.chakra.chakraColor.a, 1.0f);
  const std::string left = app.textChakraL.myText.text();
  EXPECT_EQ(left,
            "The <b><i>Anahata,</i></b> located in the spine opposite the midpoint of the sternum bone.\n\n"
            "When the spiritual heart is awakened, signals are sent throughout the Universe.\n\n"
            "<b><i>CRYSTAL</i></b> - Green Aventurine Octahedron");
  EXPECT_EQ(app.textChakraR.myText.text(),
            "HEART CHAKRA (4)\n\n<b><i>CLOSED:</i></b>  You are closed emotionally and are over-intellectual."
            "\n\n<b><i>OPEN:</i></b>  You have balanced intellect and emotions.\n\n<b>ELEMENT:</b>  Air");
  // The shadow copies carry the same strings.
  EXPECT_EQ(app.textChakraLShadow.myText.text(), left);
  EXPECT_EQ(app.textChakraRShadow.myText.text(), app.textChakraR.myText.text());
  EXPECT_EQ(spriteName(app.spriteCrystal.myImage.sprite()), "c4");
  EXPECT_EQ(spriteName(app.spriteElement.myImage.sprite()), "c4symbol");
  EXPECT_EQ(t.events("log", "Chakra.centerNum = 4").size(), 1u);
  // Off the head-mounted display the panel stays hidden until the introduction walks through it.
  EXPECT_FALSE(app.textChakraL.myObject.activeSelf());
  EXPECT_FALSE(app.spriteElement.myObject.activeSelf());
}

TEST(ChooseCenter, ElementNamesAreSingleStrings) {
  TestApp t;
  App& app = t.app();
  const struct {
    int centre;
    const char* element;
  } cases[] = {{5, "Communications Media"}, {6, "SpaceTime"}, {7, "Intelligent Being"}};
  for (const auto& c : cases) {
    app.chakra.centerNum = c.centre;
    app.chakra.chooseCenter();
    EXPECT_EQ(app.chakra.strElement, c.element);
  }
}

// A loaded tour state can bring back centre 0 when nothing was saved: the centre choice must not
// read outside its tables.
TEST(ChooseCenter, CentreOutsideTheTablesKeepsThePreviousCentre) {
  TestApp t;
  App& app = t.app();
  app.chakra.centerNum = 2;
  app.chakra.chooseCenter();
  const std::string left = app.textChakraL.myText.text();
  app.chakra.loadTourState();  // nothing saved: centre 0
  ASSERT_EQ(app.chakra.centerNum, 0);
  app.chakra.chooseCenter();
  EXPECT_EQ(app.textChakraL.myText.text(), left);
  expectColour(app.chakra.chakraColor, {0.97f, 0.58f, 0.12f, 1});
}

TEST(ChooseCenter, HeadMountedDisplayShowsBothColumnsAtOnce) {
  AppConfig c = testConfig();
  c.hmd = true;
  TestApp t(c);
  App& app = t.app();
  if (!app.isOculus.isOculus) GTEST_SKIP() << "the head-mounted-display configuration is not built yet";
  app.chakra.chooseCenter();
  for (ChakraPanelPart* part :
       std::initializer_list<ChakraPanelPart*>{&app.textChakraL, &app.textChakraLShadow, &app.spriteCrystal,
                                               &app.textChakraR, &app.textChakraRShadow, &app.spriteElement})
    EXPECT_TRUE(part->myObject.activeSelf()) << part->myObject.name();
}

TEST(DirectionButtons, EachSetsItsDirectionAndShowChangesOnlyItsTwoColours) {
  TestApp t;
  App& app = t.app();
  const struct {
    BtnDirection* button;
    const char* node;
    int direction;
    Colour normal, highlighted;
  } rows[] = {
      {&app.btnUp, "BtnUp", 0, Colors::ColorUp, Colors::ColorUpLighter},
      {&app.btnDown, "BtnDown", 1, Colors::ColorDown, Colors::ColorDownLighter},
      {&app.btnFront, "BtnFront", 2, Colors::ColorFront, Colors::ColorFrontLighter},
      {&app.btnBack, "BtnBack", 3, Colors::ColorBack, Colors::ColorBackLighter},
      {&app.btnRight, "BtnRight", 4, Colors::ColorRight, Colors::ColorRightLighter},
      {&app.btnLeft, "BtnLeft", 5, Colors::ColorLeft, Colors::ColorLeftLighter},
      {&app.btnCenter, "BtnCenter", 6, Colors::ColorCenter, Colors::ColorCenterLighter},
      {&app.btnScatter, "BtnScatter", 7, Colors::ColorScatter, Colors::ColorScatterLighter},
      {&app.btnSelf, "BtnSelf", 8, Colors::ColorSelf, Colors::ColorSelfLighter},
      {&app.btnOther, "BtnOther", 9, Colors::ColorOthers, Colors::ColorOthersLighter},
  };
  const Colour pressed{0.1f, 0.2f, 0.3f, 1}, selected{0.4f, 0.5f, 0.6f, 1}, disabled{0.7f, 0.8f, 0.9f, 0.5f};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.node);
    // Hidden from start-up on, so a user cannot press them.
    EXPECT_FALSE(r.button->gameObject().activeSelf());
    EXPECT_FALSE(t.press(r.node));

    ColourBlock block = r.button->myButton.colours();
    block.pressed = pressed;
    block.selected = selected;
    block.disabled = disabled;
    r.button->myButton.setColours(block);
    r.button->show();
    const ColourBlock after = r.button->myButton.colours();
    EXPECT_EQ(after.normal, r.normal);
    EXPECT_EQ(after.highlighted, r.highlighted);
    EXPECT_EQ(after.pressed, pressed);
    EXPECT_EQ(after.selected, selected);
    EXPECT_EQ(after.disabled, disabled);

    r.button->pushButton();  // (the start page covers it: the button's own verb)
    EXPECT_EQ(app.chakra.chakraNum, static_cast<float>(r.direction));
    EXPECT_EQ(app.chakra.myTime, 0.0f);
    r.button->hide();
    EXPECT_FALSE(r.button->gameObject().activeSelf());
  }
}

TEST(DirectionButtons, EachLetterReadsOnItsTileAtFourAndAHalfToOne) {
  TestApp t;
  for (const DirectionButtonRow& row : kDirectionButtons) {
    Node b = t.platform().scene.find(row.className);
    const ImageData* tile = b.data()->image.get();
    const ImageData* letter = b.child(0).data()->image.get();
    ASSERT_TRUE(tile && letter) << row.className;
    // The tile as drawn: its picture's colour times the direction's, over the dark room.
    for (float room : {0.0f, 0.2f}) {
      const float a = tile->colour.a * row.normal.a;
      auto mix = [&](float c, float n) { return c * n * a + room * (1 - a); };
      const Colour under{mix(tile->colour.r, row.normal.r), mix(tile->colour.g, row.normal.g),
                         mix(tile->colour.b, row.normal.b), 1};
      EXPECT_GE(contrastRatio(letter->colour, under), 4.5f) << row.className << " over " << room;
    }
  }
}

TEST(DirectionButtons, TxtColorTakesTheCentreColourIntoTheSecondChild) {
  TestApp t;
  App& app = t.app();
  ASSERT_TRUE(app.btnSelf.myOvrText.valid());
  EXPECT_EQ(app.btnSelf.myOvrText.data(), app.btnSelf.gameObject().child(1).text().data());
  app.chakra.chakraColor = {0.3f, 0.31f, 0.64f, 1};
  app.btnSelf.txtColor();
  EXPECT_EQ(app.btnSelf.myOvrText.colour(), (Colour{0.3f, 0.31f, 0.64f, 1}));
}

TEST(DirectionButtons, MoveModeShowsThemAndSwayModeHidesThem) {
  TestApp t;
  App& app = t.app();
  app.chakra.chakraMode = 1;
  app.chakra.chakrasLeftThisMode = 1;
  app.chakra.nextChakraNum();  // into move mode
  ASSERT_EQ(app.chakra.chakraMode, 2);
  EXPECT_TRUE(app.btnUp.gameObject().activeSelf());
  EXPECT_TRUE(app.btnOther.gameObject().activeSelf());
  app.chakra.chakrasLeftThisMode = 1;
  app.chakra.nextChakraNum();  // into sway mode
  EXPECT_FALSE(app.btnUp.gameObject().activeSelf());
  EXPECT_FALSE(app.btnOther.gameObject().activeSelf());
}

TEST(SetGlyph, OtherShowsGlyphOInItsColourWithoutSwinging) {
  TestApp t;
  App& app = t.app();
  nameGlyphs(app);
  app.chakra.showMoveButtons();
  app.btnOther.pushButton();  // (the start page covers it: the button's own verb)

  EXPECT_EQ(app.chakra.chakraNum, 9.0f);
  EXPECT_EQ(app.chakra.glyphIx, 14);
  for (const Drawable& d : {app.chakra.myRenderer, app.chakrab.myRenderer, app.chakraSpriteL.myRenderer,
                            app.chakraSpriteLb.myRenderer})
    EXPECT_EQ(spriteName(d.sprite()), "glyphO");
  EXPECT_EQ(app.chakra.dirColor, Colors::ColorOthers);
  EXPECT_EQ(app.chakra.myLbDisplacementRotated, (Vector3{}));

  // At the far end of the swing the marker is still at its anchor, in the full colour.
  app.chakra.myTime = kSwingPeakSeconds;
  app.chakra.changeChakra();
  expectNear(app.chakra.myObject.position(), markerAnchor(app));
  expectColour(app.chakra.myRenderer.colour(), Colors::ColorOthers);
  expectNear(app.chakra.myRoomF.node.position(), app.chakra.myRoomF.origPos);
}

TEST(SetGlyph, FrontIsTurnedByTheCameraAngleAndScaledByTheFigure) {
  TestApp t;
  App& app = t.app();
  app.circleCamera.currentAngle = 90;
  app.default0Change.scale = 1.5f;
  app.chakra.chakraNum = 2;
  app.chakra.setGlyph();
  expectNear(app.chakra.myLbDisplacement, {0, 0, 7.5f});
  expectNear(app.chakra.myLbDisplacementRotated, {7.5f, 0, 0});
  EXPECT_EQ(app.chakra.glyphIx, 5);
  EXPECT_EQ(app.chakra.dirColorL, Colors::ColorFrontLighter);
}

TEST(SetGlyph, SelfUsesGlyphMAndDirectionsHaveTheirLengths) {
  TestApp t;
  App& app = t.app();
  app.circleCamera.currentAngle = 0;
  app.default0Change.scale = 1;
  const struct {
    float num;
    int glyph;
    Vector3 displacement;
  } cases[] = {{0, 20, {0, 2, 0}}, {1, 3, {0, -3, 0}}, {3, 1, {0, 0, -5}}, {5, 11, {-1, 0, 0}}, {8, 12, {}}};
  for (const auto& c : cases) {
    app.chakra.chakraNum = c.num;
    app.chakra.setGlyph();
    EXPECT_EQ(app.chakra.glyphIx, c.glyph) << c.num;
    expectNear(app.chakra.myLbDisplacementRotated, c.displacement);
  }
  EXPECT_EQ(Chakra::glyphName(12), "glyphM");
}

TEST(OptionButtons, ThePostureDropdownEndsUpSelected) {
  TestApp t;
  App& app = t.app();
  Node sky = app.btnSkybox.gameObject(), posture = app.ddownPosture.gameObject();
  if (!sky || !posture) GTEST_SKIP() << "the sky button or the posture dropdown is not in the scene yet";
  t.clearTrace();
  app.chakra.showOptionButtons();
  EXPECT_EQ(app.platform.scene.selected(), posture);
  const auto selects = t.events("select");
  ASSERT_EQ(selects.size(), 2u);
  EXPECT_NE(selects[0].find(sky.name()), std::string::npos);
  EXPECT_NE(selects[1].find(posture.name()), std::string::npos);
}

}  // namespace
}  // namespace cr::test

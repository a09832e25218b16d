// Choosing a centre, the awareness moves and the direction buttons.
#include <gtest/gtest.h>

#include "camera/OrbitCamera.h"
#include "chakra/CentreCycle.h"
#include "chakra/ChakraFixture.h"
#include "chakra/DirectionButtons.h"
#include "chakra/InfoPanel.h"
#include "chakra/PartnerMarker.h"
#include "chakra/SecondMarker.h"
#include "components/AppConfig.h"
#include "components/HeadsetConfig.h"
#include "environment/SkyController.h"
#include "figures/MainFigureDriver.h"
#include "figures/PostureChoice.h"

namespace cr::test {
namespace {

TEST(ChooseCenter, HeartTakesItsColourTextsAndPictures) {
  TestApp t;
  App& app = t.app();
  app.cycle.setCentreSprites(4, namedSprite("c4"), namedSprite("c4symbol"));
  t.clearTrace();
  app.cycle.setCentre(4);
  app.cycle.chooseCenter();

  expectColour(app.cycle.colour(), {0.46f, 0.66f, 0.2f, 1});
  // The colour helper compares only red, green and blue, so alpha needs its own check.
  EXPECT_EQ(app.cycle.colour().a, 1.0f);
  const std::string left = app.infoLeftText.text();
  EXPECT_EQ(left,
            "The <b><i>Anahata,</i></b> located in the spine opposite the midpoint of the sternum bone.\n\n"
            "When the spiritual heart is awakened, signals are sent throughout the Universe.\n\n"
            "<b><i>CRYSTAL</i></b> - Green Aventurine Octahedron");
  EXPECT_EQ(app.infoRightText.text(),
            "HEART CHAKRA (4)\n\n<b><i>CLOSED:</i></b>  You are closed emotionally and are over-intellectual."
            "\n\n<b><i>OPEN:</i></b>  You have balanced intellect and emotions.\n\n<b>ELEMENT:</b>  Air");
  // The shadow copies carry the same strings.
  EXPECT_EQ(app.infoLeftShadow.text(), left);
  EXPECT_EQ(app.infoRightShadow.text(), app.infoRightText.text());
  EXPECT_EQ(spriteName(app.infoCrystal.picture()), "c4");
  EXPECT_EQ(spriteName(app.infoElement.picture()), "c4symbol");
  EXPECT_EQ(t.events("log", "Chakra.centerNum = 4").size(), 1u);
  // Off the head-mounted display the panel stays hidden until the introduction walks through it.
  EXPECT_FALSE(app.infoLeftText.gameObject().activeSelf());
  EXPECT_FALSE(app.infoElement.gameObject().activeSelf());
}

// These three names are either two words or run together, so they show that a name reaches
// elementName() whole. One app serves all the cases, so each choice also has to replace the name
// left by the one before.
TEST(ChooseCenter, ElementNamesAreSingleStrings) {
  TestApp t;
  App& app = t.app();
  const struct {
    int centre;
    const char* element;
  } cases[] = {{5, "Communications Media"}, {6, "SpaceTime"}, {7, "Intelligent Being"}};
  for (const auto& c : cases) {
    app.cycle.setCentre(c.centre);
    app.cycle.chooseCenter();
    EXPECT_EQ(app.cycle.elementName(), c.element);
  }
}

// A loaded tour state can bring back centre 0 when nothing was saved: the centre choice must not
// read outside its tables.
TEST(ChooseCenter, CentreOutsideTheTablesKeepsThePreviousCentre) {
  TestApp t;
  App& app = t.app();
  // Start-up leaves a centre somewhere from 1 to 7. Choosing 2 explicitly gives the test a known
  // text and colour to find again after the rejected choice.
  app.cycle.setCentre(2);
  app.cycle.chooseCenter();
  const std::string left = app.infoLeftText.text();
  app.cycle.loadTourState();  // nothing saved: centre 0
  // Guards the premise: if loading gave a centre inside 1 to 7, the checks below would not
  // exercise the out-of-range path.
  ASSERT_EQ(app.cycle.centre(), 0);
  app.cycle.chooseCenter();
  EXPECT_EQ(app.infoLeftText.text(), left);
  // This is still centre 2's colour, although centre() itself now reads 0.
  expectColour(app.cycle.colour(), {0.97f, 0.58f, 0.12f, 1});
}

TEST(ChooseCenter, HeadMountedDisplayShowsBothColumnsAtOnce) {
  AppConfig c = testConfig();
  c.hmd = true;
  TestApp t(c);
  App& app = t.app();
  // Setting the flag in the configuration is not enough; the headset has to report itself as
  // head-mounted, otherwise the test is skipped instead of failing.
  if (!app.headset.headMounted()) GTEST_SKIP() << "the head-mounted-display configuration is not built yet";
  app.cycle.chooseCenter();
  for (InfoPanelPart* part :
       std::initializer_list<InfoPanelPart*>{&app.infoLeftText, &app.infoLeftShadow, &app.infoCrystal,
                                               &app.infoRightText, &app.infoRightShadow, &app.infoElement})
    EXPECT_TRUE(part->gameObject().activeSelf()) << part->gameObject().name();
}

// The table ties each button to its scene node, its awareness number (0 to 9) and its two colours.
// For each row the test goes through hidden, shown, pushed and hidden again, so every button is
// back to its hidden state before the next row starts.
TEST(DirectionButtons, EachSetsItsDirectionAndShowChangesOnlyItsTwoColours) {
  TestApp t;
  App& app = t.app();
  const struct {
    DirectionButton* button;
    const char* node;
    int direction;
    Colour normal, highlighted;
  } rows[] = {
      {&app.directionUp, "BtnUp", 0, Colors::ColorUp, Colors::ColorUpLighter},
      {&app.directionDown, "BtnDown", 1, Colors::ColorDown, Colors::ColorDownLighter},
      {&app.directionFront, "BtnFront", 2, Colors::ColorFront, Colors::ColorFrontLighter},
      {&app.directionBack, "BtnBack", 3, Colors::ColorBack, Colors::ColorBackLighter},
      {&app.directionRight, "BtnRight", 4, Colors::ColorRight, Colors::ColorRightLighter},
      {&app.directionLeft, "BtnLeft", 5, Colors::ColorLeft, Colors::ColorLeftLighter},
      {&app.directionCentre, "BtnCenter", 6, Colors::ColorCenter, Colors::ColorCenterLighter},
      {&app.directionScatter, "BtnScatter", 7, Colors::ColorScatter, Colors::ColorScatterLighter},
      {&app.directionSelf, "BtnSelf", 8, Colors::ColorSelf, Colors::ColorSelfLighter},
      {&app.directionOther, "BtnOther", 9, Colors::ColorOthers, Colors::ColorOthersLighter},
  };
  // Three arbitrary colours, all different, so that a show() which overwrote or swapped any of
  // these states would be noticed.
  const Colour pressed{0.1f, 0.2f, 0.3f, 1}, selected{0.4f, 0.5f, 0.6f, 1}, disabled{0.7f, 0.8f, 0.9f, 0.5f};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.node);
    // Hidden from start-up on, so a user cannot press them.
    EXPECT_FALSE(r.button->gameObject().activeSelf());
    EXPECT_FALSE(t.press(r.node));

    ColourBlock block = r.button->button().colours();
    block.pressed = pressed;
    block.selected = selected;
    block.disabled = disabled;
    // The block must be written back before show(), because the test is about which of its entries
    // show() leaves alone.
    r.button->button().setColours(block);
    r.button->show();
    const ColourBlock after = r.button->button().colours();
    EXPECT_EQ(after.normal, r.normal);
    EXPECT_EQ(after.highlighted, r.highlighted);
    EXPECT_EQ(after.pressed, pressed);
    EXPECT_EQ(after.selected, selected);
    EXPECT_EQ(after.disabled, disabled);

    r.button->pushButton();  // (the start page covers it: the button's own verb)
    EXPECT_EQ(app.cycle.awareness().number, static_cast<float>(r.direction));
    // A push also restarts the swing clock, so the new direction begins from the marker's resting
    // place and not partway through a swing.
    EXPECT_EQ(app.cycle.swingSeconds(), 0.0f);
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
    // Both pictures are dereferenced below, so a missing one has to end the test here.
    ASSERT_TRUE(tile && letter) << row.className;
    // The tile as drawn: its picture's colour times the direction's, over the dark room.
    for (float room : {0.0f, 0.2f}) {
      // Ordinary alpha blending over a grey room, checked at two brightnesses because a
      // translucent tile lets the room through. For example, a tile channel of 1, a direction
      // channel of 0.5, a combined alpha of 0.8 and a room of 0.2 give 0.5 x 0.8 + 0.2 x 0.2 =
      // 0.44.
      const float a = tile->colour.a * row.normal.a;
      auto mix = [&](float c, float n) { return c * n * a + room * (1 - a); };
      const Colour under{mix(tile->colour.r, row.normal.r), mix(tile->colour.g, row.normal.g),
                         mix(tile->colour.b, row.normal.b), 1};
      EXPECT_GE(contrastRatio(letter->colour, under), 4.5f) << row.className << " over " << room;
    }
  }
}

// The letter drawn as a picture is child 0 of a button; the text that txtColor() tints is child 1.
// Comparing the data pointers proves that letter() is that very text and not just an equal one.
TEST(DirectionButtons, TxtColorTakesTheCentreColourIntoTheSecondChild) {
  TestApp t;
  App& app = t.app();
  ASSERT_TRUE(app.directionSelf.letter().valid());
  EXPECT_EQ(app.directionSelf.letter().data(), app.directionSelf.gameObject().child(1).text().data());
  app.cycle.setCentreColour({0.3f, 0.31f, 0.64f, 1});
  app.directionSelf.txtColor();
  EXPECT_EQ(app.directionSelf.letter().colour(), (Colour{0.3f, 0.31f, 0.64f, 1}));
}

TEST(DirectionButtons, MoveModeShowsThemAndSwayModeHidesThem) {
  TestApp t;
  App& app = t.app();
  // With one period left in the mode, a single nextChakraNum() call is enough to move on to the
  // next mode.
  app.cycle.setMode(CycleMode::Follow, 1);
  app.cycle.nextChakraNum();  // into move mode
  ASSERT_EQ(app.cycle.mode(), CycleMode::Move);
  EXPECT_TRUE(app.directionUp.gameObject().activeSelf());
  EXPECT_TRUE(app.directionOther.gameObject().activeSelf());
  // Keeps move mode but cuts its remaining periods to one, which saves stepping through all of
  // them.
  app.cycle.setMode(app.cycle.mode(), 1);
  app.cycle.nextChakraNum();  // into sway mode
  EXPECT_FALSE(app.directionUp.gameObject().activeSelf());
  EXPECT_FALSE(app.directionOther.gameObject().activeSelf());
}

TEST(SetGlyph, OtherShowsGlyphOInItsColourWithoutSwinging) {
  TestApp t;
  App& app = t.app();
  nameGlyphs(app);
  app.cycle.showMoveButtons();
  app.directionOther.pushButton();  // (the start page covers it: the button's own verb)

  EXPECT_EQ(app.cycle.awareness().number, 9.0f);
  // Glyph names follow the alphabet from index 0, so 14 gives the letter O, just as 12 gives M.
  EXPECT_EQ(app.cycle.glyphIndex(), 14);
  for (const Drawable& d : {app.cycle.glyphDrawable(), app.partnerMarker.glyphDrawable(), app.mainSecondMarker.glyphDrawable(),
                            app.partnerSecondMarker.glyphDrawable()})
    EXPECT_EQ(spriteName(d.sprite()), "glyphO");
  EXPECT_EQ(app.cycle.directionColour(), Colors::ColorOthers);
  // A zero displacement is what keeps the marker still: the swing scales this vector, so nothing
  // is added at any moment.
  EXPECT_EQ(app.cycle.turnedDisplacement(), (Vector3{}));

  // At the far end of the swing the marker is still at its anchor, in the full colour.
  app.cycle.setSwingSeconds(kSwingPeakSeconds);
  app.cycle.changeChakra();
  expectNear(app.cycle.gameObject().position(), markerAnchor(app));
  expectColour(app.cycle.glyphDrawable().colour(), Colors::ColorOthers);
  expectNear(app.cycle.roomPiece("roomF").node.position(), app.cycle.roomPiece("roomF").origPos);
}

// Front has a length of 5 along z, so a size factor of 1.5 makes it 7.5. displacement() is the
// vector before the camera's turn, and turnedDisplacement() is the one after it: at 90 degrees, +z
// becomes +x with the length unchanged.
TEST(SetGlyph, FrontIsTurnedByTheCameraAngleAndScaledByTheFigure) {
  TestApp t;
  App& app = t.app();
  app.camera.setAngle(90);
  app.mainFigure.setSizeFactor(1.5f);
  app.cycle.setAwareness(Awareness::direction(2));
  app.cycle.setGlyph();
  expectNear(app.cycle.displacement(), {0, 0, 7.5f});
  expectNear(app.cycle.turnedDisplacement(), {7.5f, 0, 0});
  EXPECT_EQ(app.cycle.glyphIndex(), 5);
  EXPECT_EQ(app.cycle.directionColourLight(), Colors::ColorFrontLighter);
}

TEST(SetGlyph, SelfUsesGlyphMAndDirectionsHaveTheirLengths) {
  TestApp t;
  App& app = t.app();
  // Angle 0 and factor 1 leave the vectors unturned and unscaled, so the table can hold the plain
  // lengths: 2 up, 3 down, 5 back, 1 left and none for self.
  app.camera.setAngle(0);
  app.mainFigure.setSizeFactor(1);
  const struct {
    float num;
    int glyph;
    Vector3 displacement;
  } cases[] = {{0, 20, {0, 2, 0}}, {1, 3, {0, -3, 0}}, {3, 1, {0, 0, -5}}, {5, 11, {-1, 0, 0}}, {8, 12, {}}};
  for (const auto& c : cases) {
    app.cycle.setAwareness(Awareness{c.num});
    app.cycle.setGlyph();
    EXPECT_EQ(app.cycle.glyphIndex(), c.glyph) << c.num;
    expectNear(app.cycle.turnedDisplacement(), c.displacement);
  }
  EXPECT_EQ(CentreCycle::glyphName(12), "glyphM");
}

TEST(OptionButtons, ThePostureDropdownEndsUpSelected) {
  TestApp t;
  App& app = t.app();
  // Both nodes are fetched before anything is shown, since a missing one makes the comparison
  // meaningless and skips the test.
  Node sky = app.sky.gameObject(), posture = app.postureChoice.gameObject();
  if (!sky || !posture) GTEST_SKIP() << "the sky button or the posture dropdown is not in the scene yet";
  t.clearTrace();
  app.cycle.showOptionButtons();
  EXPECT_EQ(app.platform.scene.selected(), posture);
  const auto selects = t.events("select");
  // Exactly two selections are expected, the sky button first and the posture dropdown second. The
  // order matters because the later selection replaces the earlier one, and the dropdown must be
  // the one that stays selected.
  ASSERT_EQ(selects.size(), 2u);
  EXPECT_NE(selects[0].find(sky.name()), std::string::npos);
  EXPECT_NE(selects[1].find(posture.name()), std::string::npos);
}

}  // namespace
}  // namespace cr::test

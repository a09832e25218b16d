// The four markers' visibility, their swing, colour and pulse, the room's swing and the glide back.
#include <gtest/gtest.h>

#include "camera/BtnFrontBack.h"
#include "camera/CircleCamera.h"
#include "chakra/Chakra.h"
#include "chakra/ChakraFixture.h"
#include "chakra/ChakraSpriteL.h"
#include "chakra/Chakrab.h"
#include "figures/BtnPerson.h"
#include "figures/Default0Change.h"
#include "platform/Colors.h"
#include "shell/IsOculus.h"

namespace cr::test {
namespace {

// Places all four markers as the camera does after it moves.
void placeMarkers(App& app) {
  app.chakra.changeChakra();
  app.chakraSpriteL.changeChakra();
  app.chakrab.changeChakra();
  app.chakraSpriteLb.changeChakra();
}

TEST(Markers, VisibilityFollowsDirectionFiguresAndView) {
  const struct {
    float chakraNum;
    int figures, face;
    bool grass;
    bool aMain, aSecond, bMain, bSecond;
  } rows[] = {
      {-3, 2, 2, false, false, false, false, false},  // question, move and sway modes
      {-2, 2, 2, false, false, false, false, false},
      {10, 2, 2, false, false, false, false, false},
      {-1, 2, 2, false, true, true, true, true},  // the ground
      {0, 2, 0, false, true, true, true, true},   // Up, two figures seen from the front
      {1, 2, 2, false, true, true, true, true},
      {4, 2, 2, false, true, false, true, false},  // Right: no second markers
      {9, 2, 2, false, true, false, true, false},
      {0, 0, 2, false, true, true, false, false},  // one figure: none of figure B's
      {0, 1, 2, false, true, true, false, false},
      {0, 2, 1, false, true, true, false, false},  // side view hides figure B ...
      {0, 2, 3, true, true, true, true, true},     // ... unless lying in the grass
      {4, 2, 1, true, true, false, true, false},
  };
  TestApp t;
  App& app = t.app();
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << "chakraNum " << r.chakraNum << " figures " << r.figures << " face "
                                    << r.face);
    app.chakra.setAwareness(Awareness{r.chakraNum});
    figureChoice(app, r.figures);
    app.btnFrontBack.goToFace(static_cast<ViewFace>(r.face));
    r.grass ? app.circleCamera.lieParams() : app.circleCamera.defaultParams();
    for (int pass = 0; pass < 2; ++pass) {  // the same answer from a shown and from a hidden marker
      placeMarkers(app);
      EXPECT_EQ(app.chakra.glyphDrawable().visible(), r.aMain);
      EXPECT_EQ(app.chakraSpriteL.glyphDrawable().visible(), r.aSecond);
      EXPECT_EQ(app.chakrab.glyphDrawable().visible(), r.bMain);
      EXPECT_EQ(app.chakraSpriteLb.glyphDrawable().visible(), r.bSecond);
    }
  }
}

TEST(Markers, RestAtTheAnchorInGreyAndReachTheColourAtTheFarEnd) {
  TestApp t;
  App& app = t.app();
  app.circleCamera.setAngle(180);
  app.chakra.setCentre(4);
  app.chakra.setAwareness(Awareness::direction(2));  // Front
  app.chakra.setGlyph();
  app.chakra.changeChakra();
  const Vector3 anchor = markerAnchor(app);
  expectNear(app.chakra.gameObject().position(), anchor);
  expectColour(app.chakra.glyphDrawable().colour(), {0.5f, 0.5f, 0.5f, 1});
  expectNear(app.chakra.roomPiece("roomF").node.position(), app.chakra.roomPiece("roomF").origPos);
  expectNear(app.chakra.gameObject().localScale(), Vector3{0.07f, 0.07f, 0.07f} * app.default0Change.sizeFactor());

  app.chakra.setSwingSeconds(kSwingPeakSeconds);
  app.chakra.changeChakra();
  const Vector3 d = app.chakra.turnedDisplacement();  // Front seen from angle 180: towards -z
  EXPECT_NEAR(d.z, -5 * app.default0Change.sizeFactor(), 1e-4);
  expectNear(app.chakra.gameObject().position(), anchor + d * 0.225f);
  expectNear(app.chakra.roomPiece("roomF").node.position(), app.chakra.roomPiece("roomF").origPos + d * 33.75f, 1e-3f);
  expectColour(app.chakra.glyphDrawable().colour(), Colors::ColorFront);
  EXPECT_NEAR(app.chakra.swingColour(), 1, 1e-5);
  // The marker faces the camera.
  expectNear(app.chakra.gameObject().rotation() * Vector3{0, 0, 1}, {0, 0, -1});
}

TEST(Markers, WithoutAPersonTheyStandAtXZeroAndSideBySideTheyMoveInwards) {
  TestApp t;
  App& app = t.app();
  app.chakra.setAwareness(Awareness::direction(0));
  app.chakra.setGlyph();
  app.btnPerson.setFigureShown(false);
  figureChoice(app, 2);
  placeMarkers(app);
  EXPECT_EQ(app.chakra.gameObject().position().x, 0.0f);
  EXPECT_EQ(app.chakrab.gameObject().position().x, 0.0f);

  // Side by side: pulled towards the middle by z x 0.09 (a marker at x >= 0 counts as right).
  app.btnPerson.setFigureShown(true);
  placeMarkers(app);
  const Vector3 a = markerAnchor(app);
  EXPECT_NEAR(app.chakra.gameObject().position().x, a.x - a.z * 0.09f * (a.x >= 0 ? 1 : -1), 1e-5);
}

TEST(Markers, CenterPulsesWithoutMovingAndShrinksTheFrontPiece) {
  TestApp t;
  App& app = t.app();
  app.chakra.setFrontRestScale({2, 2, 2});
  app.chakra.setAwareness(Awareness::direction(6));
  app.chakra.setGlyph();
  app.chakra.changeChakra();
  const float base = 0.07f * app.default0Change.sizeFactor();
  expectNear(app.chakra.gameObject().localScale(), {2 * base, 2 * base, 2 * base});
  expectNear(app.chakra.roomPiece("roomF").node.localScale(), {2, 2, 2});

  app.chakra.setSwingSeconds(kSwingPeakSeconds);
  app.chakra.changeChakra();
  expectNear(app.chakra.gameObject().localScale(), {base, base, base});
  expectNear(app.chakra.roomPiece("roomF").node.localScale(), {1, 1, 1});
  expectNear(app.chakra.gameObject().position(), markerAnchor(app));

  // Scatter and Other grow the front piece, Self shrinks it, all grow the marker to three times.
  const struct {
    float num;
    float room;
  } pulses[] = {{7, 3}, {8, 1}, {9, 3}};
  for (const auto& p : pulses) {
    app.chakra.setAwareness(Awareness{p.num});
    app.chakra.setGlyph();
    app.chakra.setSwingSeconds(kSwingPeakSeconds);
    app.chakra.changeChakra();
    expectNear(app.chakra.gameObject().localScale(), {3 * base, 3 * base, 3 * base});
    expectNear(app.chakra.roomPiece("roomF").node.localScale(), {p.room, p.room, p.room});
  }
}

// The glide is driven by the cycle's own step; the cycle timer does not run without frames, and
// chakra number -3 keeps the markers from pulsing the front piece meanwhile.
struct Glide {
  explicit Glide(App& a) : app(a) { app.chakra.setAwareness(Awareness::none); }
  int run() {
    int frames = 0;
    while (app.chakra.gliding() && frames < 1000) {
      app.chakra.update();
      ++frames;
    }
    return frames;
  }
  App& app;
};

TEST(Glide, ReturnsTheFrontPieceIn99StepsOver100Frames) {
  const struct {
    Vector3 recorded;
    float expected;  // the uniform scale after the glide from (1, 1, 1)
  } cases[] = {
      {{2, 2, 2}, 1.99377f}, {{3, 1, 1}, 2.98754f},  // a non-uniform scale glides towards (3, 3, 3)
  };
  for (const auto& c : cases) {
    TestApp t;
    App& app = t.app();
    Glide g(app);
    const RoomPiece& f = app.chakra.roomPiece("roomF");
    app.chakra.setFrontRestScale(c.recorded);
    f.node.setLocalScale({1, 1, 1});
    const Vector3 startPos = f.origPos + Vector3{0, 0, 4};
    f.node.setPosition(startPos);
    app.chakra.resetOtherRooms();
    EXPECT_EQ(g.run(), 100);
    const Vector3 s = f.node.localScale();
    EXPECT_NEAR(s.x, c.expected, 1e-4);
    EXPECT_EQ(s.y, s.x);
    EXPECT_EQ(s.z, s.x);
    EXPECT_NEAR(f.node.position().z, f.origPos.z + 4 * 0.00623f, 1e-3);
  }
}

TEST(Glide, StartingAgainRestartsTheCount) {
  TestApp t;
  App& app = t.app();
  Glide g(app);
  app.chakra.startTransition();
  for (int i = 0; i < 40; ++i) app.chakra.update();
  EXPECT_EQ(app.chakra.glideFramesLeft(), 60);
  app.chakra.resetEnvironmentColors();
  EXPECT_EQ(app.chakra.glideFramesLeft(), 100);
  EXPECT_EQ(g.run(), 100);
  app.chakra.startTransition();
  app.chakra.stopTransition();
  EXPECT_FALSE(app.chakra.gliding());
}

TEST(RoomSwing, OnlyTheFrontPieceMovesWithOneRoomPiece) {
  TestApp t;
  App& app = t.app();
  ASSERT_LE(app.isOculus.roomPieceCount(), 1);
  Node back = app.platform.scene.find("roomB");
  const Vector3 backBefore = back.position();
  app.chakra.setAwareness(Awareness::direction(0));
  app.chakra.setGlyph();
  app.chakra.setSwingSeconds(kSwingPeakSeconds);
  app.chakra.changeChakra();
  EXPECT_GT(app.chakra.roomPiece("roomF").node.position().y, app.chakra.roomPiece("roomF").origPos.y + 1);
  EXPECT_FALSE(app.chakra.roomPiece("roomB").node.valid());
  EXPECT_EQ(back.position(), backBefore);
}

TEST(RoomSwing, TheWholeRoomSwingsAndGlidesOnTheHeadMountedDisplay) {
  AppConfig c = testConfig();
  c.hmd = true;
  TestApp t(c);
  App& app = t.app();
  if (app.isOculus.roomPieceCount() < 2) GTEST_SKIP() << "the head-mounted-display configuration is not built yet";
  ASSERT_TRUE(app.chakra.roomPiece("roomBRD").node.valid());
  app.chakra.setAwareness(Awareness::direction(7));  // Scatter: no displacement, the room grows
  app.chakra.setGlyph();
  app.chakra.setSwingSeconds(kSwingPeakSeconds);
  app.chakra.changeChakra();
  const Vector3 front = app.chakra.roomPiece("roomF").node.localScale();
  EXPECT_NEAR(front.x, app.chakra.roomPiece("roomF").origScale.x * 1.5f, 1e-5);
  for (const RoomPiece* p : {&app.chakra.roomPiece("roomB"), &app.chakra.roomPiece("roomFLU"), &app.chakra.roomPiece("roomBRD")})
    EXPECT_EQ(p->node.localScale(), front) << p->node.name();

  app.chakra.setAwareness(Awareness::direction(0));  // Up: every piece rises from its own place
  app.chakra.setGlyph();
  app.chakra.setSwingSeconds(kSwingPeakSeconds);
  app.chakra.changeChakra();
  for (const RoomPiece* p : {&app.chakra.roomPiece("roomF"), &app.chakra.roomPiece("roomD"), &app.chakra.roomPiece("roomBLU")})
    EXPECT_NEAR(p->node.position().y, p->origPos.y + app.chakra.turnedDisplacement().y * 33.75f, 1e-3);

  // One glide step leaves all fourteen with the same uniform scale.
  app.chakra.roomPiece("roomFLU").node.setLocalScale({5, 5, 5});
  app.chakra.transitionScaleOthers();
  const Vector3 s = app.chakra.roomPiece("roomF").node.localScale();
  for (const RoomPiece* p : {&app.chakra.roomPiece("roomB"), &app.chakra.roomPiece("roomD"), &app.chakra.roomPiece("roomFLU"), &app.chakra.roomPiece("roomFRU"),
                       &app.chakra.roomPiece("roomBRD")})
    EXPECT_EQ(p->node.localScale(), s) << p->node.name();
}

}  // namespace
}  // namespace cr::test

// The four markers' visibility, their swing, colour and pulse, the room's swing and the glide back.
#include <gtest/gtest.h>

#include "camera/OrbitCamera.h"
#include "camera/ViewingFaceButton.h"
#include "chakra/CentreCycle.h"
#include "chakra/ChakraFixture.h"
#include "chakra/PartnerMarker.h"
#include "chakra/SecondMarker.h"
#include "components/AppConfig.h"
#include "components/HeadsetConfig.h"
#include "figures/FigureChoiceButton.h"
#include "figures/MainFigureDriver.h"
#include "platform/Colors.h"

namespace cr::test {
namespace {

// Places all four markers as the camera does after it moves.
void placeMarkers(App& app) {
  app.cycle.changeChakra();
  app.mainSecondMarker.changeChakra();
  app.partnerMarker.changeChakra();
  app.partnerSecondMarker.changeChakra();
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
    app.cycle.setAwareness(Awareness{r.chakraNum});
    figureChoice(app, r.figures);
    app.viewingFace.goToFace(static_cast<ViewFace>(r.face));
    r.grass ? app.camera.lieParams() : app.camera.defaultParams();
    for (int pass = 0; pass < 2; ++pass) {  // the same answer from a shown and from a hidden marker
      placeMarkers(app);
      EXPECT_EQ(app.cycle.glyphDrawable().visible(), r.aMain);
      EXPECT_EQ(app.mainSecondMarker.glyphDrawable().visible(), r.aSecond);
      EXPECT_EQ(app.partnerMarker.glyphDrawable().visible(), r.bMain);
      EXPECT_EQ(app.partnerSecondMarker.glyphDrawable().visible(), r.bSecond);
    }
  }
}

TEST(Markers, RestAtTheAnchorInGreyAndReachTheColourAtTheFarEnd) {
  TestApp t;
  App& app = t.app();
  app.camera.setAngle(180);
  app.cycle.setCentre(4);
  app.cycle.setAwareness(Awareness::direction(2));  // Front
  app.cycle.setGlyph();
  app.cycle.changeChakra();
  const Vector3 anchor = markerAnchor(app);
  expectNear(app.cycle.gameObject().position(), anchor);
  expectColour(app.cycle.glyphDrawable().colour(), {0.5f, 0.5f, 0.5f, 1});
  expectNear(app.cycle.roomPiece("roomF").node.position(), app.cycle.roomPiece("roomF").origPos);
  expectNear(app.cycle.gameObject().localScale(), Vector3{0.07f, 0.07f, 0.07f} * app.mainFigure.sizeFactor());

  app.cycle.setSwingSeconds(kSwingPeakSeconds);
  app.cycle.changeChakra();
  const Vector3 d = app.cycle.turnedDisplacement();  // Front seen from angle 180: towards -z
  EXPECT_NEAR(d.z, -5 * app.mainFigure.sizeFactor(), 1e-4);
  expectNear(app.cycle.gameObject().position(), anchor + d * 0.225f);
  expectNear(app.cycle.roomPiece("roomF").node.position(), app.cycle.roomPiece("roomF").origPos + d * 33.75f, 1e-3f);
  expectColour(app.cycle.glyphDrawable().colour(), Colors::ColorFront);
  EXPECT_NEAR(app.cycle.swingColour(), 1, 1e-5);
  // The marker faces the camera.
  expectNear(app.cycle.gameObject().rotation() * Vector3{0, 0, 1}, {0, 0, -1});
}

TEST(Markers, WithoutAPersonTheyStandAtXZeroAndSideBySideTheyMoveInwards) {
  TestApp t;
  App& app = t.app();
  app.cycle.setAwareness(Awareness::direction(0));
  app.cycle.setGlyph();
  app.figureButton.setFigureShown(false);
  figureChoice(app, 2);
  placeMarkers(app);
  EXPECT_EQ(app.cycle.gameObject().position().x, 0.0f);
  EXPECT_EQ(app.partnerMarker.gameObject().position().x, 0.0f);

  // Side by side: pulled towards the middle by z x 0.09 (a marker at x >= 0 counts as right).
  app.figureButton.setFigureShown(true);
  placeMarkers(app);
  const Vector3 a = markerAnchor(app);
  EXPECT_NEAR(app.cycle.gameObject().position().x, a.x - a.z * 0.09f * (a.x >= 0 ? 1 : -1), 1e-5);
}

TEST(Markers, CenterPulsesWithoutMovingAndShrinksTheFrontPiece) {
  TestApp t;
  App& app = t.app();
  app.cycle.setFrontRestScale({2, 2, 2});
  app.cycle.setAwareness(Awareness::direction(6));
  app.cycle.setGlyph();
  app.cycle.changeChakra();
  const float base = 0.07f * app.mainFigure.sizeFactor();
  expectNear(app.cycle.gameObject().localScale(), {2 * base, 2 * base, 2 * base});
  expectNear(app.cycle.roomPiece("roomF").node.localScale(), {2, 2, 2});

  app.cycle.setSwingSeconds(kSwingPeakSeconds);
  app.cycle.changeChakra();
  expectNear(app.cycle.gameObject().localScale(), {base, base, base});
  expectNear(app.cycle.roomPiece("roomF").node.localScale(), {1, 1, 1});
  expectNear(app.cycle.gameObject().position(), markerAnchor(app));

  // Scatter and Other grow the front piece, Self shrinks it, all grow the marker to three times.
  const struct {
    float num;
    float room;
  } pulses[] = {{7, 3}, {8, 1}, {9, 3}};
  for (const auto& p : pulses) {
    app.cycle.setAwareness(Awareness{p.num});
    app.cycle.setGlyph();
    app.cycle.setSwingSeconds(kSwingPeakSeconds);
    app.cycle.changeChakra();
    expectNear(app.cycle.gameObject().localScale(), {3 * base, 3 * base, 3 * base});
    expectNear(app.cycle.roomPiece("roomF").node.localScale(), {p.room, p.room, p.room});
  }
}

// The glide is driven by the cycle's own step; the cycle timer does not run without frames, and
// chakra number -3 keeps the markers from pulsing the front piece meanwhile.
struct Glide {
  explicit Glide(App& a) : app(a) { app.cycle.setAwareness(Awareness::none); }
  int run() {
    int frames = 0;
    while (app.cycle.gliding() && frames < 1000) {
      app.cycle.update();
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
    const RoomPiece& f = app.cycle.roomPiece("roomF");
    app.cycle.setFrontRestScale(c.recorded);
    f.node.setLocalScale({1, 1, 1});
    const Vector3 startPos = f.origPos + Vector3{0, 0, 4};
    f.node.setPosition(startPos);
    app.cycle.resetOtherRooms();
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
  app.cycle.startTransition();
  for (int i = 0; i < 40; ++i) app.cycle.update();
  EXPECT_EQ(app.cycle.glideFramesLeft(), 60);
  app.cycle.resetEnvironmentColors();
  EXPECT_EQ(app.cycle.glideFramesLeft(), 100);
  EXPECT_EQ(g.run(), 100);
  app.cycle.startTransition();
  app.cycle.stopTransition();
  EXPECT_FALSE(app.cycle.gliding());
}

TEST(RoomSwing, OnlyTheFrontPieceMovesWithOneRoomPiece) {
  TestApp t;
  App& app = t.app();
  ASSERT_LE(app.headset.roomPieceCount(), 1);
  Node back = app.platform.scene.find("roomB");
  const Vector3 backBefore = back.position();
  app.cycle.setAwareness(Awareness::direction(0));
  app.cycle.setGlyph();
  app.cycle.setSwingSeconds(kSwingPeakSeconds);
  app.cycle.changeChakra();
  EXPECT_GT(app.cycle.roomPiece("roomF").node.position().y, app.cycle.roomPiece("roomF").origPos.y + 1);
  EXPECT_FALSE(app.cycle.roomPiece("roomB").node.valid());
  EXPECT_EQ(back.position(), backBefore);
}

TEST(RoomSwing, TheWholeRoomSwingsAndGlidesOnTheHeadMountedDisplay) {
  AppConfig c = testConfig();
  c.hmd = true;
  TestApp t(c);
  App& app = t.app();
  if (app.headset.roomPieceCount() < 2) GTEST_SKIP() << "the head-mounted-display configuration is not built yet";
  ASSERT_TRUE(app.cycle.roomPiece("roomBRD").node.valid());
  app.cycle.setAwareness(Awareness::direction(7));  // Scatter: no displacement, the room grows
  app.cycle.setGlyph();
  app.cycle.setSwingSeconds(kSwingPeakSeconds);
  app.cycle.changeChakra();
  const Vector3 front = app.cycle.roomPiece("roomF").node.localScale();
  EXPECT_NEAR(front.x, app.cycle.roomPiece("roomF").origScale.x * 1.5f, 1e-5);
  for (const RoomPiece* p : {&app.cycle.roomPiece("roomB"), &app.cycle.roomPiece("roomFLU"), &app.cycle.roomPiece("roomBRD")})
    EXPECT_EQ(p->node.localScale(), front) << p->node.name();

  app.cycle.setAwareness(Awareness::direction(0));  // Up: every piece rises from its own place
  app.cycle.setGlyph();
  app.cycle.setSwingSeconds(kSwingPeakSeconds);
  app.cycle.changeChakra();
  for (const RoomPiece* p : {&app.cycle.roomPiece("roomF"), &app.cycle.roomPiece("roomD"), &app.cycle.roomPiece("roomBLU")})
    EXPECT_NEAR(p->node.position().y, p->origPos.y + app.cycle.turnedDisplacement().y * 33.75f, 1e-3);

  // One glide step leaves all fourteen with the same uniform scale.
  app.cycle.roomPiece("roomFLU").node.setLocalScale({5, 5, 5});
  app.cycle.transitionScaleOthers();
  const Vector3 s = app.cycle.roomPiece("roomF").node.localScale();
  for (const RoomPiece* p : {&app.cycle.roomPiece("roomB"), &app.cycle.roomPiece("roomD"), &app.cycle.roomPiece("roomFLU"), &app.cycle.roomPiece("roomFRU"),
                       &app.cycle.roomPiece("roomBRD")})
    EXPECT_EQ(p->node.localScale(), s) << p->node.name();
}

}  // namespace
}  // namespace cr::test

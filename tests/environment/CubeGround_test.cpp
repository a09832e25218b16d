// The room cube: which meshes show, the turn of the room pieces, the colour fade, the centre light
// and the pause.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>

#include "chakra/CentreCycle.h"
#include "components/AppConfig.h"
#include "components/HeadsetConfig.h"
#include "environment/RoomCube.h"
#include "shell/PauseButton.h"
#include "support/TestApp.h"

namespace cr {
namespace {

// The dot product of two unit quaternions is the cosine of half the angle between them, so its
// size is 1 when the turns agree. The 1e-5 margin admits about half a degree.
void expectSameTurn(Quaternion a, Quaternion b) {
  // q and -q are the same turn.
  const float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  EXPECT_NEAR(std::fabs(dot), 1.0f, 1e-5f);
}

class CubeGroundTest : public ::testing::Test {
 protected:
  test::TestApp t;
  // Members are initialised in the order they are declared, so this reference must stay below t,
  // whose cube it is bound to.
  RoomCube& g = t->roomCube;
  Node roomF() { return t.platform().scene.find("roomF"); }
};

TEST_F(CubeGroundTest, OutsideTheHeadsetOnlyTheFrontPieceMeshOfTheCentreShows) {
  for (const Drawable& d : g.roomMeshes()) EXPECT_FALSE(d.visible());
  for (int centre = 1; centre <= 7; ++centre) {
    // The cycle holds the centre and changeRoom() reads it from there, so the centre is set first.
    // Centres count from 1 and meshes from 0: centre 5 shows mesh 4.
    t->cycle.setCentre(centre);
    g.changeRoom();
    for (int i = 0; i < 7; ++i) EXPECT_EQ(g.frontMeshes()[i].visible(), i == centre - 1) << centre;
  }
  // A centre outside 1..7 leaves the meshes as they are.
  for (int centre : {0, 8}) {
    t->cycle.setCentre(centre);
    g.changeRoom();
    // Mesh 6 belongs to centre 7, the last one the loop above chose. It must still show after both
    // 0 and 8.
    EXPECT_TRUE(g.frontMeshes()[6].visible());
  }
}

TEST(CubeGroundMeshes, ShowOnlyMeshLeavesTheEighthMeshUnlessAskedForIt) {
  Scene s;
  std::array<Drawable, 8> meshes;
  for (int i = 0; i < 8; ++i) {
    Node n = s.create("m");
    s.addDrawable(n);
    meshes[i] = n.drawable();
  }
  auto shown = [&] {
    std::set<int> out;
    for (int i = 0; i < 8; ++i)
      if (meshes[i].visible()) out.insert(i);
    return out;
  };
  RoomCube::showOnlyMesh(meshes, 2);
  EXPECT_EQ(shown(), (std::set<int>{2, 7}));
  RoomCube::showOnlyMesh(meshes, 7);
  EXPECT_EQ(shown(), (std::set<int>{7}));
  // With the eighth mesh hidden by hand, choosing mesh 4 must not bring it back: the call leaves
  // its state alone, whether shown or hidden.
  meshes[7].setVisible(false);
  RoomCube::showOnlyMesh(meshes, 4);
  EXPECT_EQ(shown(), (std::set<int>{4}));
  // An index that fits no mesh still hides the first seven, and the eighth was already hidden, so
  // nothing is left.
  RoomCube::showOnlyMesh(meshes, 9);
  EXPECT_EQ(shown(), (std::set<int>{}));
}

TEST_F(CubeGroundTest, CentresThreeAndSevenTurnAboutZFromTheirOwnStart) {
  const Quaternion zStart = Quaternion::euler(-90, 0, 0);
  std::set<int> axesSeen;
  std::set<float> ratesSeen;
  for (int centre = 1; centre <= 7; ++centre)
    for (int draw = 0; draw < 30; ++draw) {
      t->cycle.setCentre(centre);
      // Without this the log lines of earlier draws would pile up and the count of exactly one
      // below would fail on the second draw.
      t.clearTrace();
      g.chooseRotation();
      // The logged index is the random draw, made before centres 3 and 7 fix the axis.
      ASSERT_EQ(t.events("log", "Axis Index = ").size(), 1u);
      ratesSeen.insert(g.turnRate());
      if (centre == 3 || centre == 7) {
        EXPECT_EQ(g.turnAxis(), 2);
        expectSameTurn(roomF().rotation(), zStart);
        g.rotateDown();  // about the piece's own z axis
        expectSameTurn(roomF().rotation(), zStart * Quaternion::angleAxis(g.turnRate(), {0, 0, 1}));
      } else {
        // Centres 3 and 7 are left out because their fixed axis 2 would put z in the set even if
        // the random draw never gave it. The other five centres make 150 draws.
        axesSeen.insert(g.turnAxis());
        expectSameTurn(roomF().rotation(), Quaternion::identity());
      }
    }
  EXPECT_EQ(axesSeen, (std::set<int>{0, 1, 2}));
  // The set compares floats exactly, so the rates have to be these very values and not sums that
  // come close to them.
  EXPECT_EQ(ratesSeen, (std::set<float>{-0.39f, -0.26f, -0.13f, 0.13f, 0.26f, 0.39f}));
}

TEST(CubeGroundTurn, TheTurnCountsFramesNotSeconds) {
  // The same frames at two frame rates turn the front piece alike.
  Quaternion turned[2];
  const float frameTimes[2] = {1.0f / 60.0f, 1.0f / 10.0f};
  for (int i = 0; i < 2; ++i) {
    test::TestApp t;
    // Fixing axis 1 (y) and the rate replaces whatever was drawn at random, and resetting the
    // rotation next gives both runs the same start. Ten frames at 0.39 degrees make the 3.9
    // expected below.
    t->roomCube.setTurn(1, 0.39f);
    t.platform().scene.find("roomF").setRotation(Quaternion::identity());
    t.frames(10, frameTimes[i]);
    turned[i] = t.platform().scene.find("roomF").rotation();
  }
  expectSameTurn(turned[0], Quaternion::euler(0, 3.9f, 0));
  expectSameTurn(turned[1], turned[0]);
}

TEST_F(CubeGroundTest, AFadeMakesNinetyNineStepsAndLeavesAlpha035) {
  t->cycle.setCentre(5);
  t->cycle.setCentreColour({0.2f, 0.4f, 1.0f, 1});
  g.setIntroLevel(false);
  const Drawable ground = g.groundDrawable(), front = g.frontMeshes()[4];
  // The drawables are handles that show the live colour, so the starting colours are copied out
  // before the fade changes them.
  const Colour groundStart = ground.colour(), frontStart = front.colour();
  g.changeChakra();
  // This runs past the end of the fade on purpose: the extra updates must not move the colour any
  // further.
  for (int i = 0; i < 150; ++i) g.update();
  EXPECT_FALSE(g.fading());
  // Each step covers a twentieth of the distance that remains, so 0.95 to the power 99, about
  // 0.006, is left at the end. The ground's goal is half the centre colour: 0.1 for red 0.2 and
  // 0.5 for blue 1.0.
  const float left = std::pow(0.95f, 99.0f);  // share of the distance still to go
  EXPECT_NEAR(ground.colour().r, 0.1f + (groundStart.r - 0.1f) * left, 1e-4f);
  EXPECT_NEAR(ground.colour().b, 0.5f + (groundStart.b - 0.5f) * left, 1e-4f);
  EXPECT_EQ(ground.colour().a, 0.35f);
  EXPECT_NEAR(front.colour().r, 0.2f + (frontStart.r - 0.2f) * left, 1e-4f);
  EXPECT_EQ(front.colour().a, 0.35f);  // the chakra colour's own alpha is not kept
}

TEST_F(CubeGroundTest, ChangeChakraDuringAFadeRestartsItWithTheLatestGoals) {
  t->cycle.setCentre(1);
  t->cycle.setCentreColour({1, 0, 0, 1});
  g.changeChakra();
  for (int i = 0; i < 40; ++i) g.update();
  // changeChakra() sets the count to 100 and each update takes one off, so 40 updates leave 60.
  EXPECT_EQ(g.fadeFramesLeft(), 60);
  t->cycle.setCentreColour({0, 1, 0, 1});
  g.changeChakra();
  EXPECT_EQ(g.fadeFramesLeft(), 100);
  EXPECT_EQ(g.piecesGoal(), (Colour{0, 1, 0, 1}));
  // The room goes to the opposite colour, each channel taken from 1: green (0, 1, 0) gives (1, 0,
  // 1).
  EXPECT_EQ(g.roomGoal(), (Colour{1, 0, 1, 1}));
  const Colour before = g.frontMeshes()[0].colour();
  g.update();
  EXPECT_GT(g.frontMeshes()[0].colour().g, before.g);
}

TEST_F(CubeGroundTest, TheCentreLightPulsesWithTheCycleTimer) {
  const struct {
    float timeLeft, intensity;
  } kCases[] = {{12, 0}, {10.5f, 0.25f}, {9, 0.5f}, {6, 0}, {3, 0.5f}, {0, 0}};
  for (auto c : kCases) {
    // Setting the timer and updating only the cube keeps the time left exactly at the table's
    // value, as no cycle update runs in between.
    t->cycle.restartTimer(c.timeLeft);
    g.update();
    EXPECT_NEAR(g.light().intensity(), c.intensity, 1e-5f) << c.timeLeft;
  }
}

TEST_F(CubeGroundTest, WhilePausedNothingTurnsPulsesOrFadesAndTheFadeResumes) {
  t->cycle.setCentre(2);
  t->cycle.setCentreColour({0.1f, 0.8f, 0.3f, 1});
  g.setTurn(0, 0.26f);
  g.changeChakra();
  // Nine seconds left is a peak of the pulse, so the light stands at 0.5 when the pause begins.
  t->cycle.restartTimer(9);
  for (int i = 0; i < 10; ++i) g.update();

  t->pause.pushButton();
  const Quaternion turn = roomF().rotation();
  const Colour colour = g.frontMeshes()[1].colour();
  const int stepsLeft = g.fadeFramesLeft();
  t->cycle.restartTimer(6);  // would put the light out
  for (int i = 0; i < 30; ++i) g.update();
  EXPECT_EQ(roomF().rotation(), turn);
  EXPECT_NEAR(g.light().intensity(), 0.5f, 1e-5f);
  EXPECT_EQ(g.frontMeshes()[1].colour(), colour);
  EXPECT_EQ(g.fadeFramesLeft(), stepsLeft);

  t->pause.pushButton();
  g.update();
  EXPECT_EQ(g.fadeFramesLeft(), stepsLeft - 1);
  // The first update after the pause is one ordinary step from the frozen colour, with no catching
  // up for the 30 updates spent paused.
  EXPECT_EQ(g.frontMeshes()[1].colour(), g.colorStep(colour, g.piecesGoal()));
  EXPECT_NE(roomF().rotation(), turn);
}

// The head-mounted-display room: all fourteen pieces and the eight "room" meshes.
class CubeGroundHmdTest : public ::testing::Test {
 protected:
  // The app is built here and not as a plain member because the headset flag has to be in the
  // configuration before the app is constructed.
  void SetUp() override {
    AppConfig c = test::testConfig();
    c.hmd = true;
    t = std::make_unique<test::TestApp>(c);
    ASSERT_TRUE((*t)->headset.headMounted());
    ASSERT_GE((*t)->headset.roomPieceCount(), 2);
    g().start();  // take the pieces with the configuration in force
  }
  RoomCube& g() { return (*t)->roomCube; }
  std::unique_ptr<test::TestApp> t;
};

TEST_F(CubeGroundHmdTest, AtGroundLevelOnlyRoomMeshSevenShowsAndFades) {
  (*t)->cycle.setCentre(4);
  (*t)->cycle.setCentreColour({0.2f, 0.6f, 0.2f, 1});
  g().setIntroLevel(true);
  g().changeRoom();
  for (int i = 0; i < 8; ++i) EXPECT_EQ(g().roomMeshes()[i].visible(), i == 7) << i;
  for (int i = 0; i < 7; ++i) EXPECT_EQ(g().pieceMeshes("roomBRD")[i].visible(), i == 3) << i;

  // Mesh 3 belongs to centre 4 but is hidden at ground level. Its colour is kept to show that the
  // fade passes it by.
  const Colour meshThree = g().roomMeshes()[3].colour();
  g().changeChakra();
  for (int i = 0; i < 100; ++i) g().update();
  EXPECT_NEAR(g().roomMeshes()[7].colour().r, 0.8f, 0.01f);  // the opposite of the chakra colour
  EXPECT_EQ(g().roomMeshes()[7].colour().a, 0.35f);
  EXPECT_EQ(g().roomMeshes()[3].colour(), meshThree);
  // Every other piece wears the front piece's colour.
  EXPECT_EQ(g().pieceMeshes("roomU")[3].colour(), g().pieceMeshes("roomF")[3].colour());

  g().setIntroLevel(false);
  // Away from ground level the centre's own mesh takes over, and here mesh 7 must be hidden too.
  // The new level shows only once changeRoom() runs.
  g().changeRoom();
  for (int i = 0; i < 8; ++i) EXPECT_EQ(g().roomMeshes()[i].visible(), i == 3) << i;
}

TEST_F(CubeGroundHmdTest, EveryPieceTurnsWithTheFrontPiece) {
  (*t)->cycle.setCentre(3);
  g().chooseRotation();
  expectSameTurn(g().pieceObject("roomBRD").rotation(), Quaternion::euler(-90, 0, 0));
  // The pieces start alike, so five updates would pull them apart if one had its own axis or rate.
  for (int i = 0; i < 5; ++i) g().update();
  for (Node n : {g().pieceObject("roomB"), g().pieceObject("roomD"), g().pieceObject("roomFLU"), g().pieceObject("roomBRD")})
    expectSameTurn(n.rotation(), g().pieceObject("roomF").rotation());
}

}  // namespace
}  // namespace cr

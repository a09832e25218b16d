// The view buttons: the face cycles of the front/back and rotate buttons and the sit button's table.
#include <gtest/gtest.h>

#include <optional>

#include "camera/ViewingFaceButton.h"
#include "camera/RotateViewButton.h"
#include "camera/SitStandButton.h"
#include "camera/OrbitCamera.h"
#include "chakra/CentreCycle.h"
#include "support/TestApp.h"

namespace cr {
namespace {

// Each test gets its own app. `view` refers into that app, so `t` must stay declared before it.
class ViewControlsTest : public ::testing::Test {
 protected:
  test::TestApp t;
  ViewingFaceButton& view = t->viewingFace;
};

TEST_F(ViewControlsTest, TheFaceButtonsStartHiddenOnFaceTwo) {
  EXPECT_EQ(view.viewFace(), ViewFace::Back);
  // A refused press returns false, which is how the test sees that neither button can be reached
  // before the app is started.
  EXPECT_FALSE(t.press("BtnFrontBack"));
  EXPECT_FALSE(t.press("BtnRotR"));
  EXPECT_FALSE(view.background().enabled());
}

TEST_F(ViewControlsTest, TheTwoButtonsStepTheFaceOppositeWays) {
  view.goToFace(ViewFace::Front);
  // Each push adds one to the face modulo 4, so five pushes from face 0 pass the wrap from 3 to 0
  // and go one step beyond it.
  const int forward[] = {1, 2, 3, 0, 1};
  for (int f : forward) {
    // The press flag is lowered before every push, so finding it up afterwards shows that this
    // push raised it.
    view.clearPress();
    view.pushButton();
    EXPECT_EQ(static_cast<int>(view.viewFace()), f);
    EXPECT_TRUE(view.pressed());
    EXPECT_EQ(t->cycle.oneIfSeenFromBack(), f == 2 ? 1 : 0);
  }
  view.goToFace(ViewFace::Front);
  // The rotate button subtracts one modulo 4, so the first push from face 0 already wraps to 3.
  const int backward[] = {3, 2, 1, 0, 3};
  for (int f : backward) {
    t->rotateView.pushButton();
    EXPECT_EQ(static_cast<int>(view.viewFace()), f);
    EXPECT_EQ(t->cycle.oneIfSeenFromBack(), f == 2 ? 1 : 0);
  }
  // Choosing a face directly must keep the cycle's back-view value in step too, not just stepping
  // with the buttons.
  for (int f = 0; f < 4; ++f) {
    view.goToFace(static_cast<ViewFace>(f));
    EXPECT_EQ(t->cycle.oneIfSeenFromBack(), f == 2 ? 1 : 0);
  }
}

TEST_F(ViewControlsTest, ARandomFaceWithOneFigureIsTheFrontHalfTheTime) {
  int seen[4] = {0, 0, 0, 0};
  for (int i = 0; i < 400; ++i) {
    view.randomizeIt();
    ASSERT_GE(static_cast<int>(view.viewFace()), 0);
    ASSERT_LE(static_cast<int>(view.viewFace()), 3);
    ++seen[static_cast<int>(view.viewFace())];
  }
  // The back is never drawn. With the front at half of 400 draws and the sides sharing the rest
  // evenly, about 200 stands against 100 each, so comparing counts tolerates the randomness.
  EXPECT_EQ(seen[2], 0);
  EXPECT_GT(seen[0], seen[1]);
  EXPECT_GT(seen[0], seen[3]);
}

// Figure A's controller, with the parameters the sit button reads and writes.
Animator& figureA(test::TestApp& t) {
  // Only what is missing gets added, so a figure the app already built keeps its animator and
  // parameters.
  Node fig = t.platform().scene.find("default_0");
  if (!fig) fig = t.platform().scene.create("default_0");
  if (!fig.animator()) t.platform().scene.addAnimator(fig);
  Animator& a = *fig.animator();
  if (!a.hasParam("qCode")) a.addParam("qCode", ParamType::Int, 0);
  if (!a.hasParam("sit")) a.addParam("sit", ParamType::Bool, 0);
  return a;
}

TEST(SitStandButton, TheSitButtonFollowsItsTable) {
  enum Cam { Same, Seated, Default, Lying };
  const struct {
    int code;
    // Empty means the press must leave the marker's rotation alone.
    std::optional<Vector3> turn;
    int newCode;
    bool sitAfter;  // "sit" starts the opposite of what the seated rows set
    Cam cam;
  } kRows[] = {
      {7, Vector3{0, 0, 0}, 8, true, Seated},   {8, std::nullopt, 10, false, Default},
      {9, Vector3{0, 90, 0}, 6, false, Same},   {10, Vector3{0, 90, 0}, 6, false, Same},
      {11, Vector3{0, 90, 0}, 6, false, Lying}, {12, std::nullopt, 12, false, Same},
      {13, std::nullopt, 13, false, Same},      {14, std::nullopt, 14, false, Same},
      {21, std::nullopt, 21, false, Same},      {6, std::nullopt, 6, false, Same},
  };
  for (const auto& row : kRows) {
    test::TestApp t;
    Animator& a = figureA(t);
    a.setInteger("qCode", row.code);
    a.setBool("sit", false);
    // Code 8 is the row that must clear the flag, so it has to start raised or the check would
    // pass without any change.
    if (row.code == 8) a.setBool("sit", true);
    // A heading of 33 degrees matches neither turn in the table, 0 or 90, so an untouched rotation
    // can be told from a turned one.
    const Quaternion marker = Quaternion::euler(0, 33, 0);
    t->cycle.gameObject().setRotation(marker);
    OrbitCamera& cam = t->camera;
    // Nine is no radius or height of the seated or default view, so still reading 9 afterwards
    // means no parameter set was applied.
    cam.setView(9, 9, 9);
    t.clearTrace();
    t->sitStand.pushButton();
    EXPECT_EQ(t.events("log", "BtnSit.pushButton()").size(), 1u);
    EXPECT_EQ(a.getInteger("qCode"), row.newCode) << row.code;
    EXPECT_EQ(a.getBool("sit"), row.sitAfter) << row.code;
    const Quaternion expectedTurn = row.turn ? Quaternion::euler(*row.turn) : marker;
    if (t->cycle.gameObject().valid()) {
      // Comparing where the forward axis points avoids a false mismatch between a quaternion and
      // its negative, which are the same rotation.
      const Vector3 ahead = t->cycle.gameObject().rotation() * Vector3{0, 0, 1},
                    want = expectedTurn * Vector3{0, 0, 1};
      EXPECT_NEAR(ahead.x, want.x, 1e-5f) << row.code;
      EXPECT_NEAR(ahead.z, want.z, 1e-5f) << row.code;
    }
    switch (row.cam) {
      case Same:
        EXPECT_EQ(cam.rigHeight(), 9) << row.code;
        EXPECT_EQ(cam.radius(), 9);
        break;
      case Seated:
        EXPECT_EQ(cam.rigHeight(), 1);
        EXPECT_EQ(cam.radius(), 4);
        break;
      case Default:
        EXPECT_EQ(cam.rigHeight(), 0.6f);
        EXPECT_EQ(cam.radius(), 4);
        break;
      case Lying:
        // The lying distance depends on the screen size, so the pitch and the lying flag are
        // checked instead of the radius.
        EXPECT_EQ(cam.pitch(), 35);
        EXPECT_TRUE(cam.lyingView());
        break;
    }
  }
}

TEST(SitStandButton, IsPressableFromTheStart) {
  test::TestApp t;
  ASSERT_TRUE(t.press("BtnStart"));
  Animator& a = figureA(t);
  a.setInteger("qCode", 8);
  // This goes through the named button rather than calling its handler, and expects the table's
  // step from 8 to 10.
  EXPECT_TRUE(t.press("BtnSit"));
  EXPECT_EQ(a.getInteger("qCode"), 10);
}

}  // namespace
}  // namespace cr

// The orbit camera: its place on the circle, the easing to the centre's height, the followers, the
// parameter sets and the face turns it asks for.
#include <gtest/gtest.h>

#include <cmath>

#include "camera/OrbitCamera.h"
#include "camera/ViewingFaceButton.h"
#include "chakra/CentreCycle.h"
#include "components/AppConfig.h"
#include "figures/MainFigureDriver.h"
#include "support/TestApp.h"

namespace cr {
namespace {

void expectNear(Vector3 a, Vector3 b, float tol = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

class CircleCameraTest : public ::testing::Test {
 protected:
  test::TestApp t;
  OrbitCamera& cam = t->camera;
  Node rig() { return t.platform().scene.find("holdCamera"); }
};

TEST_F(CircleCameraTest, StartsAtHeight06OnThePlusZSideAndAsksForTheFrameRate) {
  EXPECT_EQ(t.platform().services.targetFrameRate, 60);
  EXPECT_EQ(t.platform().services.vSyncCount, 3);
  EXPECT_EQ(cam.angle(), 180);
  EXPECT_EQ(cam.targetAngle(), 180);
  ASSERT_TRUE(rig().valid());
  // Start-up placed the rig at angle 180 with the default set; the first centre only set the goal.
  test::TestApp fresh(test::testConfig(), false);
  fresh->camera.start();
  Node r = fresh.platform().scene.find("holdCamera");
  expectNear(r.position(), {0, 0.6f, 4});
  const Vector3 ahead = r.rotation() * Vector3{0, 0, 1};
  expectNear(ahead, {0, 0, -1});  // looking at the axis
  ASSERT_TRUE(fresh.platform().scene.mainCamera.valid());
}

TEST_F(CircleCameraTest, EasesATenthOfTheWayEachFrameAndStopsWithinTolerance) {
  t->cycle.setCentre(6);
  const float goal = t->mainFigure.chakraPos_(6, 0).y;
  cam.setHeight(goal + 1.0f);  // as a new parameter set would leave it
  CentreCycle& chakra = t->cycle;
  chakra.setDisplacement({0, 0, 5}, chakra.turnedDisplacement());
  int moves = 0;
  for (int frame = 0; frame < 200; ++frame) {
    const float before = cam.rigHeight();
    chakra.setDisplacement(chakra.displacement(), {});
    cam.update();
    EXPECT_EQ(cam.targetHeight(), goal);
    if (cam.rigHeight() == before) {
      // At rest: within the tolerance and the markers were left where they were.
      EXPECT_LE(std::fabs(cam.rigHeight() - goal), cam.heightTolerance());
      EXPECT_EQ(chakra.turnedDisplacement(), Vector3{});
      break;
    }
    ++moves;
    EXPECT_FLOAT_EQ(cam.rigHeight(), before + (goal - before) / 10.0f);
    EXPECT_NEAR(rig().position().y, cam.rigHeight(), 1e-6f);
    // Every move re-places the markers for the view from angle 180.
    expectNear(chakra.turnedDisplacement(), {0, 0, -5});
  }
  EXPECT_EQ(moves, 57);  // 1.0 * 0.9^n <= 0.0025 first at n = 57
}

TEST_F(CircleCameraTest, TheFollowersTakeTheRigsPlace) {
  Node canvas = t.platform().scene.find("Canvas"), light = t.platform().scene.find("CameraLight");
  canvas.setPosition({0.3f, 0, -0.2f});
  cam.setView(cam.radius(), 1.4f, 35);
  cam.moveCamera(180);
  expectNear(light.position(), rig().position());
  expectNear(canvas.position(), {0.3f, 1.4f, -0.2f});
  EXPECT_EQ(canvas.rotation(), rig().rotation());
}

TEST_F(CircleCameraTest, TheOrbitStepsThreeDegreesAFrameAndWrapsAtTheEnds) {
  cam.turnTo(189);
  for (int i = 0; i < 3; ++i) cam.update();
  EXPECT_EQ(cam.angle(), 189);
  const float a = 189 * 0.017453292f;
  expectNear(rig().position(), {-4 * std::sin(a), cam.rigHeight(), -4 * std::cos(a)});
  // Backwards after a press of the face button, from 0 round to 360; the flag clears at the goal.
  cam.setAngle(3);
  cam.turnTo(357);
  t->viewingFace.pushButton();  // turns the face and raises the press flag
  cam.update();
  EXPECT_EQ(cam.angle(), 0);
  cam.update();
  EXPECT_EQ(cam.angle(), 360);
  cam.update();
  EXPECT_EQ(cam.angle(), 357);
  EXPECT_TRUE(t->viewingFace.pressed());
  cam.update();
  EXPECT_FALSE(t->viewingFace.pressed());
}

TEST_F(CircleCameraTest, TheLyingDistanceComesFromTheScreenInWholeNumbers) {
  const struct {
    int w, h;
    float distance;
  } kScreens[] = {{1920, 1080, 4}, {1080, 1920, 7}, {1000, 1000, 4}, {2560, 1080, 3}};
  for (auto s : kScreens) {
    t.platform().services.screenWidth = s.w;
    t.platform().services.screenHeight = s.h;
    cam.lieParams();
    EXPECT_EQ(cam.radius(), s.distance) << s.w << "x" << s.h;
    EXPECT_EQ(cam.pitch(), 35);
    EXPECT_TRUE(cam.lyingView());
  }
  // A screen with no width leaves the distance alone instead of dividing by zero.
  t.platform().services.screenWidth = 0;
  cam.lieParams();
  EXPECT_EQ(cam.radius(), 3);
  cam.sitParams();
  EXPECT_FALSE(cam.lyingView());
  EXPECT_EQ(cam.rigHeight(), 1);
  EXPECT_EQ(t.events("log", "distance 8").size(), 1u);
}

TEST_F(CircleCameraTest, TheYogaViewCapsTallScreens) {
  t.platform().services.screenWidth = 1080;
  t.platform().services.screenHeight = 1920;
  cam.yogaParams();
  EXPECT_FLOAT_EQ(cam.radius(), 9 * 0.9f);
  EXPECT_FLOAT_EQ(cam.rigHeight(), 9 * 0.9f * 1.1f);
  EXPECT_EQ(cam.pitch(), 44);
}

TEST_F(CircleCameraTest, FaceTurnsDependOnTheGoalAngle) {
  const struct {
    float goal;
    int frontOrBack, leftOrRight;  // the face each turn leaves, from face 2; 2 when nothing happens
  } kCases[] = {{180, 2, 1}, {0, 2, 3}, {90, 2, 2}, {270, 0, 2}, {45, 0, 3}};
  for (auto c : kCases) {
    cam.turnTo(c.goal);
    t->viewingFace.goToFace(ViewFace::Back);
    cam.rotateNowFrontOrBack();
    EXPECT_EQ(static_cast<int>(t->viewingFace.viewFace()), c.frontOrBack) << c.goal;
    t->viewingFace.goToFace(ViewFace::Back);
    cam.rotateNowLeftOrRight();
    EXPECT_EQ(static_cast<int>(t->viewingFace.viewFace()), c.leftOrRight) << c.goal;
  }
}

TEST_F(CircleCameraTest, MovingToTheCentreTakesATenthOfTheWayForAHundredSteps) {
  cam.setNewCameraGoalPos();
  EXPECT_EQ(cam.moveStepsLeft(), 100);
  const Vector3 start = rig().position(), goal = cam.targetPosition();
  cam.UpdateVR();
  expectNear(rig().position(), start + (goal - start) / 10.0f);
  expectNear(t.platform().scene.find("CameraLight").position(), rig().position());
  cam.cancelMoveToChakra();
  const Vector3 held = rig().position();
  cam.moveCameraToChakra();
  EXPECT_EQ(rig().position(), held);
}

}  // namespace
}  // namespace cr

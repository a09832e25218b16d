/*
 * Carries the rig holdCamera round a circle, with its light, the canvas and the chakra markers
 * following. The view presets set distance and tilt, most of them height too, and these show at
 * the next moveCamera. An update refreshes the goal height, steps the angle towards goalAngle,
 * then eases the height; both steps place the rig through moveCamera. start has to run first, as
 * it finds the nodes that the moves write to.
 */
#include "camera/CircleCamera.h"

#include <cmath>

#include "app/App.h"
#include "camera/BtnFrontBack.h"
#include "chakra/Chakra.h"
#include "chakra/ChakraSpriteL.h"
#include "chakra/Chakrab.h"
#include "figures/Default0Change.h"

namespace cr {

namespace {
constexpr float kDegToRadSingle = 0.017453292f;
}  // namespace

void CircleCamera::start() {
  Scene& scene = app.platform.scene;
  holdCamera = scene.find("holdCamera");
  myCanvas = scene.find("Canvas");
  cameraLight = scene.find("CameraLight");
  // Has to come before moveCamera, which reads the distance, height and tilt set here.
  defaultParams();
  Services& services = app.platform.services;
  services.targetFrameRate = 60;
  services.vSyncCount = 3;
  heightDelta = 0.0025f * app.default0Change.sizeFactor();
  moveCamera(180);
  currentAngle = 180;
  goalAngle = 180;
}

void CircleCamera::update() {
  setNewCameraGoalHeight();

  if (std::fabs(static_cast<float>(currentAngle) - goalAngle) > EPSILON) {
    // The press picks the direction: degrees go down while BtnFrontBack reports one, up otherwise.
    // It is cleared only in a frame that finds the angle at its goal.
    if (app.btnFrontBack.pressed()) {
      currentAngle -= angleDelta;
      if (currentAngle < 0) currentAngle = 360;
    } else {
      currentAngle += angleDelta;
      if (currentAngle > 360) currentAngle = 0;
    }
    moveCamera(static_cast<float>(currentAngle));
  } else {
    app.btnFrontBack.clearPress();
  }

  if (std::fabs(height - goalHeight) > heightDelta) {
    // Covers a tenth of the gap: from 0.6 towards 1.6 the first frame gives 0.7, the next 0.79. A
    // preset's height is therefore only where the easing starts.
    height = height + (goalHeight - height) / 10.0f;
    moveCamera(static_cast<float>(currentAngle));
  }
}

Vector3 CircleCamera::rigPosition(float angleDeg) const {
  const float a = angleDeg * kDegToRadSingle;
  return {-distance * std::sin(a), height, -distance * std::cos(a)};
}

void CircleCamera::holdStill() {
  Scene& scene = app.platform.scene;
  const Vector3 at = rigPosition(goalAngle);
  const Quaternion facing = Quaternion::euler(tilt, goalAngle, 0);
  scene.holdDrawn(holdCamera, at, holdCamera.localScale(), facing);
  scene.holdDrawn(cameraLight, at, cameraLight.localScale(), facing);
}

void CircleCamera::moveCamera(float angleDeg) {
  const float a = angleDeg * kDegToRadSingle;
  holdCamera.setPosition(rigPosition(angleDeg));
  holdCamera.setEulerAngles({tilt, angleDeg, 0});

  // The markers swing along the direction as seen from the new place on the circle.
  Chakra& chakra = app.chakra;
  chakra.turnDisplacement(a);

  chakra.changeChakra();
  app.chakraSpriteL.changeChakra();
  app.chakrab.changeChakra();
  app.chakraSpriteLb.changeChakra();

  moveCameraLight();
  moveCanvas();
}

void CircleCamera::moveCameraLight() {
  cameraLight.setPosition(holdCamera.position());
  cameraLight.setRotation(holdCamera.rotation());
}

void CircleCamera::moveCanvas() {
  canvasPos = myCanvas.position();
  canvasPos.y = holdCamera.position().y;
  myCanvas.setPosition(canvasPos);
  myCanvas.setRotation(holdCamera.rotation());
}

void CircleCamera::setNewCameraGoalHeight() {
  chakraPos = app.default0Change.myChakraPos(static_cast<float>(app.chakra.centre()), 0);
  goalHeight = chakraPos.y;
}

void CircleCamera::setView(float newDistance, float newHeight, float newTilt) {
  distance = newDistance;
  height = newHeight;
  tilt = newTilt;
  // Presets that go through here end the lying view; lieParams sets its fields itself and leaves
  // the height as it was.
  isGrassView = false;
}

void CircleCamera::defaultParams() { setView(4, 0.6f, 0); }

void CircleCamera::sitParams() {
  setView(4, 1, 0);
  app.platform.log("distance 8");
}

void CircleCamera::lieParams() {
  const int w = app.platform.services.screenWidth, h = app.platform.services.screenHeight;
  // A screen with no width (a minimised window) keeps the distance it had.
  if (w > 0) {
    // The division is between integers and drops the fraction: 1280 x 720 gives 5760 / 1280 = 4,
    // and 720 x 1280 gives 5120 / 720 = 7, before the figure's scale is applied.
    const int k = w > h ? 8 : 4;
    distance = static_cast<float>((k * h) / w) * app.default0Change.sizeFactor();
  }
  tilt = 35;
  isGrassView = true;
}

void CircleCamera::checkParams() {
  const Animator* anim = app.default0Change.gameObject().animator();
  const int code = anim ? anim->getInteger("qCode") : 0;
  if (code == 6 || code == 7 || code == 16)
    lieParams();
  else if (code == 8)
    sitParams();
  else
    defaultParams();
}

void CircleCamera::rotateNowFrontOrBack() {
  // Tests the goal, not the current angle, so a turn still under way counts as done. A goal of 0
  // or 180 is left alone.
  if (goalAngle != 180 && goalAngle != 0) app.btnFrontBack.goToFace(goalAngle == 90 ? ViewFace::Back : ViewFace::Front);
}

void CircleCamera::rotateNowLeftOrRight() {
  if (goalAngle != 90 && goalAngle != 270) app.btnFrontBack.goToFace(goalAngle == 180 ? ViewFace::Side : ViewFace::OtherSide);
}

void CircleCamera::yogaParams() {
  const Services& sv = app.platform.services;
  float d = distance;
  if (sv.screenWidth > 0) {
    float q = static_cast<float>(sv.screenHeight) / static_cast<float>(sv.screenWidth);
    if (q > 1) q = 0.9f;
    d = 9 * q;
  }
  setView(d, d * 1.1f, 44);
}

void CircleCamera::mudraParams() { setView(2.5f, 1.5f, 12); }

void CircleCamera::qiGongParams() { setView(4, 1.2f, 0); }

void CircleCamera::setNewCameraGoalPos() {
  goalPos = app.default0Change.myChakraPos(static_cast<float>(app.chakra.centre()), 0);
  goalPos.z = goalPos.z - 1.5f;
  stepsLeft = numSteps;
}

void CircleCamera::moveCameraToChakra() {
  if (stepsLeft > 0) {
    stepsLeft -= 1;
    currentDiff = (goalPos - holdCamera.position()) / 10.0f;
    // Moves the node alone: distance, height and currentAngle stay, so the next moveCamera puts
    // the rig back on its circle.
    holdCamera.setPosition(holdCamera.position() + currentDiff);
  }
  moveCameraLight();
}

}  // namespace cr

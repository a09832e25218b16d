/*
 * Drives the rig from three values, currentAngle, distance and height, which moveCamera turns into
 * a place on the circle. update chases two goals independently: goalAngle, set from outside
 * through turnTo, and goalHeight, read afresh from the figure's current centre each frame. With
 * both goals met, the rig is not moved. setNewCameraGoalPos and moveCameraToChakra form a separate
 * path that shifts the node directly.
 */
#include "camera/OrbitCamera.h"

#include <cmath>

#include "camera/ViewingFaceButton.h"
#include "chakra/CentreCycle.h"
#include "chakra/SecondMarker.h"
#include "chakra/PartnerMarker.h"
#include "figures/MainFigureDriver.h"

namespace cr {

namespace {
constexpr float kDegToRadSingle = 0.017453292f;
}  // namespace

void OrbitCamera::start() {
  Scene& scene = app.platform.scene;
  holdCamera = scene.find("holdCamera");
  canvas_ = scene.find("Canvas");
  cameraLight = scene.find("CameraLight");
  defaultParams();
  Services& services = app.platform.services;
  services.targetFrameRate = 60;
  services.vSyncCount = 3;
  heightDelta = 0.0025f * app.mainFigure.sizeFactor();
  moveCamera(180);
  currentAngle = 180;
  goalAngle = 180;
}

void OrbitCamera::update() {
  setNewCameraGoalHeight();

  // With EPSILON at 0 the orbit halts only on exact equality, so the goal has to be an angle that
  // the 3-degree steps land on: 180 to 270 takes 30 frames.
  if (std::fabs(static_cast<float>(currentAngle) - goalAngle) > EPSILON) {
    if (app.viewingFace.pressed()) {
      currentAngle -= angleDelta;
      // Down from 0 gives -3, which becomes 360, the same place on the circle, so the crossing
      // spends one frame without visible movement.
      if (currentAngle < 0) currentAngle = 360;
    } else {
      currentAngle += angleDelta;
      if (currentAngle > 360) currentAngle = 0;
    }
    moveCamera(static_cast<float>(currentAngle));
  } else {
    app.viewingFace.clearPress();
  }

  if (std::fabs(height - goalHeight) > heightDelta) {
    height = height + (goalHeight - height) / 10.0f;
    moveCamera(static_cast<float>(currentAngle));
  }
}

Vector3 OrbitCamera::rigPosition(float angleDeg) const {
  const float a = angleDeg * kDegToRadSingle;
  // Angle 0 gives (0, height, -distance), 90 gives (-distance, height, 0) and 180 gives z =
  // +distance, up to rounding.
  return {-distance * std::sin(a), height, -distance * std::cos(a)};
}

void OrbitCamera::holdStill() {
  Scene& scene = app.platform.scene;
  // Takes the goal angle but the current height, so only the orbit is skipped and the height still
  // eases.
  const Vector3 at = rigPosition(goalAngle);
  const Quaternion facing = Quaternion::euler(tilt, goalAngle, 0);
  scene.holdDrawn(holdCamera, at, holdCamera.localScale(), facing);
  scene.holdDrawn(cameraLight, at, cameraLight.localScale(), facing);
}

void OrbitCamera::moveCamera(float angleDeg) {
  const float a = angleDeg * kDegToRadSingle;
  holdCamera.setPosition(rigPosition(angleDeg));
  holdCamera.setEulerAngles({tilt, angleDeg, 0});

  // The markers swing along the direction as seen from the new place on the circle.
  CentreCycle& chakra = app.cycle;
  // Takes radians, unlike the rig's Euler angles, and precedes the changeChakra calls that
  // re-place the markers.
  chakra.turnDisplacement(a);

  chakra.changeChakra();
  app.mainSecondMarker.changeChakra();
  app.partnerMarker.changeChakra();
  app.partnerSecondMarker.changeChakra();

  // Both followers copy from the rig, so they come after it has been placed.
  moveCameraLight();
  moveCanvas();
}

void OrbitCamera::moveCameraLight() {
  cameraLight.setPosition(holdCamera.position());
  cameraLight.setRotation(holdCamera.rotation());
}

void OrbitCamera::moveCanvas() {
  canvasPos = canvas_.position();
  canvasPos.y = holdCamera.position().y;
  canvas_.setPosition(canvasPos);
  canvas_.setRotation(holdCamera.rotation());
}

void OrbitCamera::setNewCameraGoalHeight() {
  chakraPos = app.mainFigure.chakraPos_(static_cast<float>(app.cycle.centre()), 0);
  goalHeight = chakraPos.y;
}

void OrbitCamera::setView(float newDistance, float newHeight, float newTilt) {
  distance = newDistance;
  height = newHeight;
  tilt = newTilt;
  isGrassView = false;
}

void OrbitCamera::defaultParams() { setView(4, 0.6f, 0); }

void OrbitCamera::sitParams() {
  setView(4, 1, 0);
  app.platform.log("distance 8");
}

void OrbitCamera::lieParams() {
  const int w = app.platform.services.screenWidth, h = app.platform.services.screenHeight;
  // A screen with no width (a minimised window) keeps the distance it had.
  if (w > 0) {
    const int k = w > h ? 8 : 4;
    distance = static_cast<float>((k * h) / w) * app.mainFigure.sizeFactor();
  }
  tilt = 35;
  isGrassView = true;
}

void OrbitCamera::checkParams() {
  const Animator* anim = app.mainFigure.gameObject().animator();
  // Without an animator the code counts as 0, which ends in the default set.
  const int code = anim ? anim->getInteger("qCode") : 0;
  if (code == 6 || code == 7 || code == 16)
    lieParams();
  else if (code == 8)
    sitParams();
  else
    defaultParams();
}

void OrbitCamera::rotateNowFrontOrBack() {
  if (goalAngle != 180 && goalAngle != 0) app.viewingFace.goToFace(goalAngle == 90 ? ViewFace::Back : ViewFace::Front);
}

void OrbitCamera::rotateNowLeftOrRight() {
  if (goalAngle != 90 && goalAngle != 270) app.viewingFace.goToFace(goalAngle == 180 ? ViewFace::Side : ViewFace::OtherSide);
}

void OrbitCamera::yogaParams() {
  const Services& sv = app.platform.services;
  float d = distance;
  if (sv.screenWidth > 0) {
    float q = static_cast<float>(sv.screenHeight) / static_cast<float>(sv.screenWidth);
    // A portrait screen uses 0.9 in place of its ratio, giving distance 8.1; 1280 x 720 has q =
    // 0.5625 and distance 5.0625.
    if (q > 1) q = 0.9f;
    d = 9 * q;
  }
  setView(d, d * 1.1f, 44);
}

void OrbitCamera::mudraParams() { setView(2.5f, 1.5f, 12); }

void OrbitCamera::qiGongParams() { setView(4, 1.2f, 0); }

void OrbitCamera::setNewCameraGoalPos() {
  goalPos = app.mainFigure.chakraPos_(static_cast<float>(app.cycle.centre()), 0);
  // The goal lies 1.5 units to the -z side of the centre, and is not updated if the centre moves
  // later.
  goalPos.z = goalPos.z - 1.5f;
  stepsLeft = numSteps;
}

void OrbitCamera::moveCameraToChakra() {
  if (stepsLeft > 0) {
    stepsLeft -= 1;
    // Each step takes a tenth of what remains, so the rig nears the goal without quite arriving:
    // after 10 steps about 35% of the gap is left.
    currentDiff = (goalPos - holdCamera.position()) / 10.0f;
    holdCamera.setPosition(holdCamera.position() + currentDiff);
  }
  moveCameraLight();
}

}  // namespace cr

// The orbit camera: the rig "holdCamera" on a circle about the world's vertical axis, looking at
// it, kept at the height of the current centre on figure A. Angle 0 puts the rig on the -z side,
// 180 (from start-up on) on the +z side. Every move of the rig brings "CameraLight" and "Canvas"
// along and re-places the four chakra markers for the new view.
//
// Both per-frame steps count frames, not seconds, and run while the program is paused: the orbit
// steps angleDelta degrees a frame towards goalAngle, the height covers a tenth of the distance to
// goalHeight a frame until it is within heightDelta.
#pragma once

#include "app/Component.h"
#include "platform/Math.h"
#include "platform/Scene.h"

namespace cr {

class OrbitCamera : public Component {
 public:
  explicit OrbitCamera(App& app) : Component(app, "CircleCamera") {}
  void start();
  void update();

  // Places the rig on the circle at `angleDeg`, turns the markers' swing with it and brings the
  // followers along.
  void moveCamera(float angleDeg);
  // Reduced motion: the rig and its light are drawn where the circle is taking them, at once,
  // while the rig itself still glides there (for the program and the trace).
  void holdStill();
  Vector3 rigPosition(float angleDeg) const;
  void moveCameraLight();  // "CameraLight" takes the rig's position and rotation
  void moveCanvas();       // "Canvas" keeps its x and z, takes the rig's y and rotation
  void setNewCameraGoalHeight();

  // Viewing parameter sets; each shows at the rig's next move.
  void defaultParams();
  void sitParams();
  void lieParams();    // distance from the screen's shape, in integer arithmetic
  void checkParams();  // the set that suits figure A's activity code
  void rotateNowFrontOrBack();
  void rotateNowLeftOrRight();
  void Focus() {}
  void frontBack() {}

  // Operations that nothing in the program calls; the scene may bind them.
  void yogaParams();
  void mudraParams();
  void qiGongParams();
  void setNewCameraGoalPos();
  void moveCameraToChakra();  // one of numSteps steps, a tenth of the way to goalPos
  void UpdateVR() { moveCameraToChakra(); }

  // ---- state ----
  Node holdCamera;
  Node canvas_;
  Vector3 canvasPos{};
  float distance = 4;   // radius of the circle, scene units
  float height = 0.6f;  // current height of the rig
  float goalHeight = 0;
  float heightDelta = 0.0025f;  // 0.0025 x figure scale, fixed at start-up
  float tilt = 0;               // pitch in degrees, positive looks down
  int currentAngle = 180;       // degrees on the circle
  float goalAngle = 180;
  int angleDelta = 3;        // degrees stepped per frame
  bool isGrassView = false;  // the lying view is set
  Node cameraLight;
  Vector3 chakraPos{};  // the current centre on figure A
  float EPSILON = 0;    // tolerance of the angle comparison
  Vector3 goalPos{};
  Vector3 currentDiff{};
  int numSteps = 100;
  int stepsLeft = 0;

 private:
  void setView(float newDistance, float newHeight, float newTilt);
};

}  // namespace cr

// The orbit camera: the rig "holdCamera" on a circle about the world's vertical axis, looking at
// it, kept at the height of the current centre on figure A. Angle 0 puts the rig on the -z side,
// 180 (from start-up on) on the +z side. Every move of the rig brings "CameraLight" and "Canvas"
// along and re-places the four chakra markers for the new view.
//
// Both per-frame steps count frames, not seconds, and run while the program is paused: the orbit
// steps angleDelta degrees a frame towards goalAngle, the height covers a tenth of the distance to
// goalHeight a frame until it is within heightDelta.
#pragma once

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Scene.h"

namespace cr {

class CentreCycle;
class MainFigureDriver;
class MainSecondMarker;
class PartnerCentreMarker;
class PartnerSecondMarker;
class ViewingFaceButton;

class OrbitCamera : public Component {
 public:
  // The collaborators it works with, bound by the App from its own.
  struct Uses : ComponentSite {
    template <class From>
    explicit Uses(From& s)
        : ComponentSite(s),
          mainFigure(s.mainFigure),
          cycle(s.cycle),
          partnerMarker(s.partnerMarker),
          mainSecondMarker(s.mainSecondMarker),
          partnerSecondMarker(s.partnerSecondMarker),
          viewingFace(s.viewingFace) {}
    MainFigureDriver& mainFigure;
    CentreCycle& cycle;
    PartnerCentreMarker& partnerMarker;
    MainSecondMarker& mainSecondMarker;
    PartnerSecondMarker& partnerSecondMarker;
    ViewingFaceButton& viewingFace;
  };

 protected:
  Uses app;

 public:
  explicit OrbitCamera(const Uses& app) : Component(app, "CircleCamera"), app(app) {}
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

  // ---- what the others set ----
  // A viewing parameter set: circle radius, rig height and pitch; not the lying view.
  void setView(float newDistance, float newHeight, float newTilt);
  void setHeight(float newHeight) { height = newHeight; }  // the rig's, until it eases again
  void setAngle(int degrees) { currentAngle = degrees; }   // where the rig stands on the circle
  void turnTo(float degrees) { goalAngle = degrees; }      // the orbit steps towards it
  // The rig stands at its goal angle at once.
  void jumpToGoal() {
    currentAngle = static_cast<int>(goalAngle);
    moveCamera(static_cast<float>(currentAngle));
  }
  void cancelMoveToChakra() { stepsLeft = 0; }

  // ---- what the others read ----
  int angle() const { return currentAngle; }  // degrees on the circle
  float targetAngle() const { return goalAngle; }
  float radius() const { return distance; }   // scene units
  float rigHeight() const { return height; }
  float targetHeight() const { return goalHeight; }
  float heightTolerance() const { return heightDelta; }
  float pitch() const { return tilt; }  // degrees, positive looks down
  bool lyingView() const { return isGrassView; }
  int moveStepsLeft() const { return stepsLeft; }
  Vector3 targetPosition() const { return goalPos; }

 private:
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

};

}  // namespace cr

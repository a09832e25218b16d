// The camera rig "holdCamera" with its camera, the light that rides with it, and the buttons of
// the view and the sky: the sit button (always there), the two face buttons (hidden from start-up
// on) and the sky button of the options menu.
#include "scene/BuildScene.h"
#include "scene/ShellWidgets.h"

namespace cr {

namespace {

using namespace shellui;

void cameraRig(Platform& p) {
  Scene& s = p.scene;
  // The camera component moves the rig; the camera rides on it. A vertical field of view of 45
  // degrees at distance 4 shows about 3.3 units of height: a standing figure with room above its
  // head and below its feet whichever centre the rig is raised to, a seated one large in the frame.
  Node rig = s.create("holdCamera");
  rig.setPosition({0, 0.6f, 4});
  rig.setEulerAngles({0, 180, 0});
  Node camera = s.create("Main Camera", rig);
  CameraData& cam = s.addCamera(camera);
  cam.fieldOfView = 45;
  cam.nearClip = 0.1f;
  cam.farClip = 600;  // the front room piece swings well over a hundred units away and back
  s.mainCamera = camera;

  // A soft fill light from the viewer's side, so the figures' faces are never in the dark.
  Node light = s.create("CameraLight");
  light.setPosition(rig.position());
  LightData& l = s.addLight(light, LightKind::Point);
  l.colour = {1.0f, 0.96f, 0.9f, 1};
  l.intensity = 0.6f;
  l.range = 12;
}

void viewButtons(Platform& p) {
  // Sit / stand closes the bar's practice group; the two view turns, when shown, sit under it.
  button(p, "BtnSit", {}, {0, 1}, {barX(BarSlot::SitStand), kBarY}, kBarButton, "Sit / Stand");
  Node frontBack = button(p, "BtnFrontBack", {}, {1, 1}, {-150, -226}, {240, 64}, "Turn View");
  p.scene.addGroup(frontBack);  // the routine controls fade it out with the other options
  button(p, "BtnRotR", {}, {1, 1}, {-150, -302}, {240, 64}, "Turn Back");
  // The sky button is one of the options, on their card.
  optionsCard(p);
  button(p, "BtnSkybox", {}, {1, 1}, optionsCell(1, 0), {kOptionsWide, kBarButton.y}, "Next Sky");
}

}  // namespace

void buildCameraContent(Platform& p, const SceneConfig& c) {
  (void)c;
  uiRoot(p);  // "Canvas": the user interface's root, which follows the rig's height and turn
  cameraRig(p);
  viewButtons(p);
}

}  // namespace cr

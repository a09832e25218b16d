#include "figures/FigureDriver.h"

#include "app/App.h"
#include "figures/Act.h"
#include "figures/BtnPerson.h"
#include "figures/DdownPosture.h"
#include "figures/Default0Change.h"
#include "figures/StateHooks.h"

namespace cr {

void FigureDriver::start() {
  Platform& p = app.platform;
  p.services.screenNeverSleeps = true;
  myObject = gameObject();
  anim = myObject.animator();
  if (anim)  // the graph names the hooks; each figure gets its own objects
    anim->instantiateHooks([&p](std::string_view name) { return makeFigureHook(name, p); });
  p.log(std::string("Def0Change Start() anim=") + (anim ? anim->describe() : std::string("null")));

  myObject.setLocalScale(myObject.localScale() * figureScale());

  myHipsRoot = myObject.child(0).child(0).child(0);
  myChakra = myHipsRoot.child(0);
  myLLeg = myHipsRoot.child(1);
  myRLeg = myHipsRoot.child(2);
  mySpine = myHipsRoot.child(3);
  mySpine1 = mySpine.child(0);
  mySpine2 = mySpine1.child(2);
  myHead = mySpine2.child(0);
  myMeshHair = myHead.child(0);
  myLEye = myHead.child(1);
  myREye = myHead.child(2);
  myLKnee = myLLeg.child(0);
  myLFBall = myLKnee.child(0).child(0);
  myRKnee = myRLeg.child(0);
  myRFBall = myRKnee.child(0).child(0);
  myMeshMale = myObject.child(2);
  myMeshPantsMale = myObject.child(3);
  myMeshShirtMale = myObject.child(4);
  myMeshShoes = myObject.child(5);
  myMesh = myObject.child(6);
  myMeshPants = myObject.child(7);
  myMeshShirt = myObject.child(8);
  myMeshScalp = myObject.child(9);

  meshRender = myMesh.drawable();
  meshRenderMale = myMeshMale.drawable();
  meshRenderShirt = myMeshShirt.drawable();
  meshRenderShirtMale = myMeshShirtMale.drawable();
  meshRenderShoes = myMeshShoes.drawable();
  meshRenderPants = myMeshPants.drawable();
  meshRenderPantsMale = myMeshPantsMale.drawable();
  meshRenderScalp = myMeshScalp.drawable();
  meshRenderHair = myMeshHair.drawable();
  chakraRender = myChakra.drawable();
  lEyeRender = myLEye.drawable();
  rEyeRender = myREye.drawable();

  auto blinkOf = [](Quaternion q) { return Quaternion{q.x + 180.0f, q.y, q.z, q.w}; };
  myLEyeOrigRotation = myLEye.rotation();
  myREyeOrigRotation = myREye.rotation();
  myHeadOrigRotation = myHead.rotation();
  myLEyeBlinkRotation = blinkOf(myLEyeOrigRotation);
  myREyeBlinkRotation = blinkOf(myREyeOrigRotation);

  myLidColor = {0.5f, 0.4f, 0.2f, 1};
  myEyeColor = {0.9f, 0.9f, 0.9f, 1};
  chakraVisible = true;
  chakra = 0;
  changeGenderRender();
}

void FigureDriver::update() {
  if (blinkOn > 1) --blinkOn;
  if (blinkOn == 1) doBlinkOff();
  if (app.ddownPosture.activity() != Act::yoga && app.platform.random.range(0, 500) == 10) doBlinkOn();

  myHipsPos = myHipsRoot.position();
  myLLegPos = myLLeg.position();
  myRLegPos = myRLeg.position();
  mySpinePos = mySpine.position();
  mySpine1Pos = mySpine1.position();
  mySpine2Pos = mySpine2.position();
  myHeadPos = myHead.position();
  myLKneePos = myLKnee.position();
  myLFBallPos = myLFBall.position();
  myRKneePos = myRKnee.position();
  myRFBallPos = myRFBall.position();
}

Vector3 FigureDriver::myChakraPos(float whichChakra, int left) {
  const float s = app.default0Change.sizeFactor();
  const Vector3 m = (myLLegPos + myRLegPos) / 2.0f;
  Vector3 r = result;
  if (whichChakra == 8) {
    r = myHeadPos + 3.5f * (myHeadPos - mySpine2Pos);
  } else if (whichChakra == 7) {
    r = myHeadPos + 2.0f * (myHeadPos - mySpine2Pos);
  } else if (whichChakra == 6) {
    r = myHeadPos + Vector3{0, 0.12f * s, 0};
  } else if (whichChakra == 5) {
    r = myHeadPos + Vector3{0, -0.05f, 0};
  } else if (whichChakra == 4) {
    r = mySpine1Pos + Vector3{0, 0.12f * s, 0};
  } else if (whichChakra == 3) {
    r = mySpinePos + Vector3{0, 0.03f * s, 0};
  } else if (whichChakra == 2) {
    r = myHipsPos - 0.8f * (myHipsPos - m) + Vector3{0, 0.05f * s, 0};
  } else if (whichChakra == 1) {
    r = m + Vector3{0, -0.09f * s, 0};
  } else if (whichChakra == 0) {
    if (left == 1) r = myLKneePos;
    if (left == 0) r = myRKneePos;
  } else if (whichChakra == -1) {
    if (left == 1) r = myLFBallPos;
    if (left == 0) r = myRFBallPos;
  }
  finalAdjustment(r);
  result = r;
  return result;
}

void FigureDriver::personOn() { changeGenderRenderPersonOnOff(app.btnPerson.figureShown()); }

void FigureDriver::changeGender() {
  genderMale = !genderMale;
  changeGenderRender();
}

void FigureDriver::changeGenderRender() {
  const bool female = !genderMale;
  meshRender.setVisible(female);
  meshRenderShirt.setVisible(female);
  meshRenderPants.setVisible(female);
  meshRenderScalp.setVisible(female);
  meshRenderHair.setVisible(female);
  meshRenderMale.setVisible(genderMale);
  meshRenderShirtMale.setVisible(genderMale);
  meshRenderPantsMale.setVisible(genderMale);
  lEyeRender.setVisible(true);
  rEyeRender.setVisible(true);
  meshRenderShoes.setVisible(true);
}

void FigureDriver::changeGenderRenderPersonOnOff(bool show) {
  if (show) {
    changeGenderRender();
    return;
  }
  for (const Drawable& d :
       {meshRender, meshRenderMale, meshRenderShirt, meshRenderShirtMale, meshRenderPants,
        meshRenderPantsMale, meshRenderScalp, meshRenderHair, lEyeRender, rEyeRender, meshRenderShoes})
    d.setVisible(false);
}

void FigureDriver::showChakra() {
  chakraVisible = true;
  chakraRender.setVisible(true);
  struct Place {
    Vector3 at;
    Colour colour;
  };
  static constexpr Place kPlaces[] = {
      {{0, -0.5f, 0}, {0.8f, 0.8f, 0, 1}},
      {{0, 0, 0}, {0.5f, 0, 0, 1}},
      {{0, 1, -0.05f}, {1, 0, 0, 1}},
      {{0, 1.1f, -0.05f}, {0.5f, 0.1f, 0, 1}},
      {{0, 1.3f, -0.025f}, {1, 1, 0, 1}},
      {{0, 1.6f, 0}, {0, 1, 1, 1}},
      {{0, 1.85f, 0}, {0.8f, 0, 0.8f, 1}},
      {{0, 2, 0.05f}, {0.6f, 0, 1, 1}},
      {{0, 2.2f, 0.05f}, {0.9f, 0.9f, 0.9f, 1}},
  };
  if (chakra == -1) {  // the feet: only the height relative to the hips changes
    Vector3 local = myChakra.localPosition();
    local.y = -1;
    myChakra.setLocalPosition(local);
    chakraRender.setColour({0.4f, 0.2f, 0, 1});
  } else if (chakra >= 0 && chakra <= 8) {
    myChakra.setPosition(kPlaces[chakra].at);
    chakraRender.setColour(kPlaces[chakra].colour);
  }
}

void FigureDriver::hideChakra() {
  chakraVisible = false;
  chakraRender.setVisible(false);
}

Quaternion FigureDriver::headTurn() const {
  // The head's turn since start-up: the identity while the figure is in its start-up pose, where
  // the eyes' world rotations are exactly the recorded ones.
  return myHead.rotation() * myHeadOrigRotation.conjugate();
}

void FigureDriver::doBlinkOn() {
  lEyeRender.setColour(myLidColor);
  rEyeRender.setColour(myLidColor);
  myLEye.setRotation(headTurn() * myLEyeBlinkRotation.normalized());
  myREye.setRotation(headTurn() * myREyeBlinkRotation.normalized());
  blinkOn = 50;
}

void FigureDriver::doBlinkOff() {
  lEyeRender.setColour(myEyeColor);
  rEyeRender.setColour(myEyeColor);
  myLEye.setRotation(headTurn() * myLEyeOrigRotation);
  myREye.setRotation(headTurn() * myREyeOrigRotation);
  blinkOn = 0;
}

}  // namespace cr

/*
 * Drives one figure's rig. start() binds bones and drawables, scales the figure and records the
 * rest rotations that blinking needs, so it has to run before the other operations. Each update()
 * then advances the blink and samples the bones' world positions, and chakraPos_() computes from
 * those samples rather than from the live bones. Body visibility follows genderMale and the figure
 * button's flag, while the built-in marker is shown and hidden separately.
 */
#include "figures/FigureDriver.h"

#include "figures/ActivityCodes.h"
#include "figures/FigureChoiceButton.h"
#include "figures/PostureChoice.h"
#include "figures/MainFigureDriver.h"
#include "figures/StateHooks.h"

namespace cr {

void FigureDriver::start() {
  Platform& p = app.platform;
  p.services.screenNeverSleeps = true;
  object_ = gameObject();
  anim = object_.animator();
  if (anim)  // the graph names the hooks; each figure gets its own objects
    anim->instantiateHooks([&p](std::string_view name) { return makeFigureHook(name, p); });
  p.log(std::string("Def0Change Start() anim=") + (anim ? anim->describe() : std::string("null")));

  // Multiplies the scale already on the object, so a second start() would scale the figure again.
  object_.setLocalScale(object_.localScale() * figureScale());

  // The rig is found by child position alone: reordering the model's children would bind the wrong
  // bones or meshes without any name to catch it.
  hipsRoot_ = object_.child(0).child(0).child(0);
  chakra_ = hipsRoot_.child(0);
  lLeg_ = hipsRoot_.child(1);
  rLeg_ = hipsRoot_.child(2);
  spine_ = hipsRoot_.child(3);
  spine1_ = spine_.child(0);
  spine2_ = spine1_.child(2);
  head_ = spine2_.child(0);
  meshHair_ = head_.child(0);
  lEye_ = head_.child(1);
  rEye_ = head_.child(2);
  lKnee_ = lLeg_.child(0);
  lFBall_ = lKnee_.child(0).child(0);
  rKnee_ = rLeg_.child(0);
  rFBall_ = rKnee_.child(0).child(0);
  meshMale_ = object_.child(2);
  meshPantsMale_ = object_.child(3);
  meshShirtMale_ = object_.child(4);
  meshShoes_ = object_.child(5);
  mesh_ = object_.child(6);
  meshPants_ = object_.child(7);
  meshShirt_ = object_.child(8);
  meshScalp_ = object_.child(9);

  meshRender = mesh_.drawable();
  meshRenderMale = meshMale_.drawable();
  meshRenderShirt = meshShirt_.drawable();
  meshRenderShirtMale = meshShirtMale_.drawable();
  meshRenderShoes = meshShoes_.drawable();
  meshRenderPants = meshPants_.drawable();
  meshRenderPantsMale = meshPantsMale_.drawable();
  meshRenderScalp = meshScalp_.drawable();
  meshRenderHair = meshHair_.drawable();
  chakraRender = chakra_.drawable();
  lEyeRender = lEye_.drawable();
  rEyeRender = rEye_.drawable();

  // Adds 180 to the quaternion's x component, not to an angle. The identity (0, 0, 0, 1) becomes
  // (180, 0, 0, 1), which normalises to about (1, 0, 0, 0.006), nearly a half turn about x.
  // Without normalising it would not be a valid rotation.
  auto blinkOf = [](Quaternion q) { return Quaternion{q.x + 180.0f, q.y, q.z, q.w}; };
  lEyeOrigRotation_ = lEye_.rotation();
  rEyeOrigRotation_ = rEye_.rotation();
  headOrigRotation_ = head_.rotation();
  lEyeBlinkRotation_ = blinkOf(lEyeOrigRotation_);
  rEyeBlinkRotation_ = blinkOf(rEyeOrigRotation_);

  lidColor_ = {0.5f, 0.4f, 0.2f, 1};
  eyeColor_ = {0.9f, 0.9f, 0.9f, 1};
  chakraVisible = true;
  chakra = 0;
  changeGenderRender();
}

void FigureDriver::update() {
  // A blink set to 50 reaches 1 on the 49th update after it, and the eyes open in that same
  // update.
  if (blinkOn > 1) --blinkOn;
  if (blinkOn == 1) doBlinkOff();
  // Yoga stops new blinks, but one already running still ends above. A hit during a blink sets the
  // count back to 50 and keeps the eyes closed longer.
  if (app.postureChoice.activity() != ActivityCodes::yoga && app.platform.random.range(0, 500) == 10) doBlinkOn();

  hipsPos_ = hipsRoot_.position();
  lLegPos_ = lLeg_.position();
  rLegPos_ = rLeg_.position();
  spinePos_ = spine_.position();
  spine1Pos_ = spine1_.position();
  spine2Pos_ = spine2_.position();
  headPos_ = head_.position();
  lKneePos_ = lKnee_.position();
  lFBallPos_ = lFBall_.position();
  rKneePos_ = rKnee_.position();
  rFBallPos_ = rFBall_.position();
}

// Both figures take the size factor from figure A. The number is compared exactly, and `left`
// matters only for 0 (knees) and -1 (feet). A number that matches no branch starts from the last
// answer.
Vector3 FigureDriver::chakraPos_(float whichChakra, int left) {
  const float s = app.mainFigure.sizeFactor();
  const Vector3 m = (lLegPos_ + rLegPos_) / 2.0f;
  Vector3 r = result;
  if (whichChakra == 8) {
    // Follows the line from the neck's base through the head, so it tilts with a bowed or lying
    // figure. With the head at height 1.6 and the base at 1.5, this gives 1.95 and centre 7 gives
    // 1.8.
    r = headPos_ + 3.5f * (headPos_ - spine2Pos_);
  } else if (whichChakra == 7) {
    r = headPos_ + 2.0f * (headPos_ - spine2Pos_);
  } else if (whichChakra == 6) {
    r = headPos_ + Vector3{0, 0.12f * s, 0};
  } else if (whichChakra == 5) {
    r = headPos_ + Vector3{0, -0.05f, 0};
  } else if (whichChakra == 4) {
    r = spine1Pos_ + Vector3{0, 0.12f * s, 0};
  } else if (whichChakra == 3) {
    r = spinePos_ + Vector3{0, 0.03f * s, 0};
  } else if (whichChakra == 2) {
    // Goes 80% of the way from the hips to the midpoint of the legs, then up: hips at 1.0,
    // midpoint at 0.9 and s = 1 give 0.92 + 0.05 = 0.97.
    r = hipsPos_ - 0.8f * (hipsPos_ - m) + Vector3{0, 0.05f * s, 0};
  } else if (whichChakra == 1) {
    r = m + Vector3{0, -0.09f * s, 0};
  } else if (whichChakra == 0) {
    if (left == 1) r = lKneePos_;
    if (left == 0) r = rKneePos_;
  } else if (whichChakra == -1) {
    if (left == 1) r = lFBallPos_;
    if (left == 0) r = rFBallPos_;
  }
  finalAdjustment(r);
  result = r;
  return result;
}

// Takes no state of its own: the button's flag must be set before the call.
void FigureDriver::personOn() { changeGenderRenderPersonOnOff(app.figureButton.figureShown()); }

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
  // Covers both bodies, whichever is current. The chakra marker is left as it is.
  for (const Drawable& d :
       {meshRender, meshRenderMale, meshRenderShirt, meshRenderShirtMale, meshRenderPants,
        meshRenderPantsMale, meshRenderScalp, meshRenderHair, lEyeRender, rEyeRender, meshRenderShoes})
    d.setVisible(false);
}

// setMarkerCentre() only stores the centre; the marker moves and changes colour here. A centre
// outside -1..8 shows it where it last stood.
void FigureDriver::showChakra() {
  chakraVisible = true;
  chakraRender.setVisible(true);
  struct Place {
    Vector3 at;
    Colour colour;
  };
  // Indexed by centre, 0 to 8, in fixed world positions: centre 3 stands at height 1.1. As a child
  // of the hips, the marker moves with them afterwards.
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
    Vector3 local = chakra_.localPosition();
    local.y = -1;
    chakra_.setLocalPosition(local);
    chakraRender.setColour({0.4f, 0.2f, 0, 1});
  } else if (chakra >= 0 && chakra <= 8) {
    chakra_.setPosition(kPlaces[chakra].at);
    chakraRender.setColour(kPlaces[chakra].colour);
  }
}

void FigureDriver::hideChakra() {
  chakraVisible = false;
  chakraRender.setVisible(false);
}

// The conjugate undoes the start-up rotation, as it is the inverse of a unit quaternion.
// Multiplied from the left, the result carries a recorded world rotation along with the head.
Quaternion FigureDriver::headTurn() const {
  // The head's turn since start-up: the identity while the figure is in its start-up pose, where
  // the eyes' world rotations are exactly the recorded ones.
  return head_.rotation() * headOrigRotation_.conjugate();
}

void FigureDriver::doBlinkOn() {
  lEyeRender.setColour(lidColor_);
  rEyeRender.setColour(lidColor_);
  lEye_.setRotation(headTurn() * lEyeBlinkRotation_.normalized());
  rEye_.setRotation(headTurn() * rEyeBlinkRotation_.normalized());
  blinkOn = 50;
}

void FigureDriver::doBlinkOff() {
  lEyeRender.setColour(eyeColor_);
  rEyeRender.setColour(eyeColor_);
  lEye_.setRotation(headTurn() * lEyeOrigRotation_);
  rEye_.setRotation(headTurn() * rEyeOrigRotation_);
  blinkOn = 0;
}

}  // namespace cr

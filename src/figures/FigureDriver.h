// What the two figure drivers share: binding a figure's rig by child index, blinking, sampling the
// bones' world positions every frame, where a centre lies on the body, the body switching and the
// built-in chakra marker. Default0Change (figure A) and Default0bChange (figure B) differ in their
// size factor, the final adjustment of myChakraPos and how they are placed.
#pragma once

#include <string_view>

#include "app/Component.h"
#include "platform/Animator.h"
#include "platform/Math.h"
#include "platform/Scene.h"

namespace cr {

class FigureDriver : public Component {
 public:
  void start();
  void update();

  Vector3 myChakraPos(float whichChakra, int left);
  Vector3 myChakraCamPos(Vector3 chakraPos) const { return chakraPos + Vector3{0, 0.4f, 0}; }
  void personOn();
  void changeGender();
  void changeGenderRender();
  void changeGenderRenderPersonOnOff(bool show);
  void showChakra();
  void hideChakra();
  void changeSit() {}
  void doBlinkOn();
  void doBlinkOff();
  // The head's turn since start-up (a rotation in world space).
  Quaternion headTurn() const;

  // ---- what the others set ----
  void setMale(bool male) { genderMale = male; }
  void setMarkerCentre(int centre) { chakra = centre; }  // the centre the built-in marker shows
  // Where the hips stand until the next frame samples the bones again.
  void setHipsPosition(Vector3 p) { myHipsPos = p; }

  // ---- what the others read ----
  Animator* animator() const { return anim; }  // on the figure's own object
  bool male() const { return genderMale; }
  int markerCentre() const { return chakra; }
  bool markerVisible() const { return chakraVisible; }
  Node marker() const { return myChakra; }  // the built-in marker: first child of the hips
  Drawable markerDrawable() const { return chakraRender; }
  // The bones' world positions as sampled this frame.
  Vector3 hipsPosition() const { return myHipsPos; }
  Vector3 headPosition() const { return myHeadPos; }
  Vector3 rightKneePosition() const { return myRKneePos; }
  int blinkFrames() const { return blinkOn; }  // 50 when a blink starts, counting down; 0 eyes open
  Node leftEye() const { return myLEye; }
  Drawable leftEyeDrawable() const { return lEyeRender; }
  Drawable rightEyeDrawable() const { return rEyeRender; }
  Colour lidColour() const { return myLidColor; }  // the eyes' colour while closed
  Colour eyeColour() const { return myEyeColor; }
  Vector3 spine1Position() const { return mySpine1Pos; }
  // The body's drawn parts, the female and male versions of each where there are two: their
  // objects and their drawables.
  template <class Part>
  struct BodyParts {
    Part female, male, shirt, shirtMale, shoes, pants, pantsMale, scalp, hair;
  };
  BodyParts<Drawable> meshes() const {
    return {meshRender,      meshRenderMale,      meshRenderShirt, meshRenderShirtMale, meshRenderShoes,
            meshRenderPants, meshRenderPantsMale, meshRenderScalp, meshRenderHair};
  }
  BodyParts<Node> meshNodes() const {
    return {myMesh,      myMeshMale,      myMeshShirt, myMeshShirtMale, myMeshShoes,
            myMeshPants, myMeshPantsMale, myMeshScalp, myMeshHair};
  }
  // The rig's bones the driver samples or turns.
  struct Bones {
    Node hips, leftLeg, rightLeg, spine, spine1, spine2, head, leftToe, rightToe, leftKnee, rightKnee, leftEye,
        rightEye;
  };
  Bones bones() const {
    return {myHipsRoot, myLLeg,  myRLeg,  mySpine, mySpine1, mySpine2, myHead,
            myLFBall,   myRFBall, myLKnee, myRKnee, myLEye,   myREye};
  }

 protected:
  FigureDriver(App& app, std::string_view className) : Component(app, className) {}
  virtual float figureScale() const = 0;
  // The last step of myChakraPos, on the answer before it is kept.
  virtual void finalAdjustment(Vector3& p) const = 0;

 private:
  // ---- state, in declared order (figure A's scale sits in Default0Change) ----
  Animator* anim = nullptr;  // on the figure's own object
  Node myObject;
  Node myMesh, myMeshMale, myMeshShirt, myMeshShirtMale, myMeshShoes, myMeshPants, myMeshPantsMale,
      myMeshScalp, myMeshHair;
  Node myHipsRoot;
  Node myLLeg;
  Vector3 myLLegPos{};
  Node myRLeg;
  Vector3 myRLegPos{};
  Node mySpine;
  Vector3 mySpinePos{};
  Node mySpine1;
  Vector3 mySpine1Pos{};
  Node mySpine2;  // the neck's base, parent of the head
  Vector3 mySpine2Pos{};
  Node myHead;
  Vector3 myHeadPos{};
  Vector3 myHipsPos{};
  Node myLFBall;
  Vector3 myLFBallPos{};
  Node myRFBall;
  Vector3 myRFBallPos{};
  Node myLKnee;
  Vector3 myLKneePos{};
  Node myRKnee;
  Vector3 myRKneePos{};
  int chakra = 0;  // centre shown by the built-in marker
  bool chakraVisible = true;
  Node myChakra;  // the built-in marker: first child of the hips
  Drawable meshRender, meshRenderMale, meshRenderShirt, meshRenderShirtMale, meshRenderShoes, meshRenderPants,
      meshRenderPantsMale, meshRenderScalp, meshRenderHair;
  Drawable chakraRender;
  Colour myLidColor{0.5f, 0.4f, 0.2f, 1};  // the eyes' colour while closed
  Colour myEyeColor{0.9f, 0.9f, 0.9f, 1};
  Node myLEye, myREye;
  Quaternion myLEyeOrigRotation{}, myREyeOrigRotation{};    // world rotations at start-up
  Quaternion myLEyeBlinkRotation{}, myREyeBlinkRotation{};  // (x + 180, y, z, w), normalised when applied
  // The head's world rotation at start-up. The eyes' rotations above are applied as they stand
  // relative to it, so a blink while the head is turned (lying, bowing) leaves the eyes in the head.
  Quaternion myHeadOrigRotation{};
  Drawable lEyeRender, rEyeRender;
  int blinkOn = 0;  // frames: 50 when a blink starts, counting down; 0 eyes open
  bool genderMale = true;
  Vector3 result{};  // the last answer of myChakraPos, kept between calls

};

}  // namespace cr

// What the two figure drivers share: binding a figure's rig by child index, blinking, sampling the
// bones' world positions every frame, where a centre lies on the body, the body switching and the
// built-in chakra marker. MainFigureDriver (figure A) and PartnerFigureDriver (figure B) differ in their
// size factor, the final adjustment of chakraPos_ and how they are placed.
#pragma once

#include <string_view>

#include "platform/Animator.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Scene.h"

namespace cr {

class FigureChoiceButton;
class MainFigureDriver;
class PostureChoice;

class FigureDriver : public Component {
 public:
  // The collaborators it works with, bound by the App from its own.
  struct Uses : ComponentSite {
    template <class From>
    explicit Uses(From& s)
        : ComponentSite(s),
          mainFigure(s.mainFigure),
          postureChoice(s.postureChoice),
          figureButton(s.figureButton) {}
    MainFigureDriver& mainFigure;
    PostureChoice& postureChoice;
    FigureChoiceButton& figureButton;
  };

 protected:
  Uses app;

 public:
  void start();
  void update();

  Vector3 chakraPos_(float whichChakra, int left);
  Vector3 chakraCamPos_(Vector3 chakraPos) const { return chakraPos + Vector3{0, 0.4f, 0}; }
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
  void setHipsPosition(Vector3 p) { hipsPos_ = p; }

  // ---- what the others read ----
  Animator* animator() const { return anim; }  // on the figure's own object
  bool male() const { return genderMale; }
  int markerCentre() const { return chakra; }
  bool markerVisible() const { return chakraVisible; }
  Node marker() const { return chakra_; }  // the built-in marker: first child of the hips
  Drawable markerDrawable() const { return chakraRender; }
  // The bones' world positions as sampled this frame.
  Vector3 hipsPosition() const { return hipsPos_; }
  Vector3 headPosition() const { return headPos_; }
  Vector3 rightKneePosition() const { return rKneePos_; }
  int blinkFrames() const { return blinkOn; }  // 50 when a blink starts, counting down; 0 eyes open
  Node leftEye() const { return lEye_; }
  Drawable leftEyeDrawable() const { return lEyeRender; }
  Drawable rightEyeDrawable() const { return rEyeRender; }
  Colour lidColour() const { return lidColor_; }  // the eyes' colour while closed
  Colour eyeColour() const { return eyeColor_; }
  Vector3 spine1Position() const { return spine1Pos_; }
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
    return {mesh_,      meshMale_,      meshShirt_, meshShirtMale_, meshShoes_,
            meshPants_, meshPantsMale_, meshScalp_, meshHair_};
  }
  // The rig's bones the driver samples or turns.
  struct Bones {
    Node hips, leftLeg, rightLeg, spine, spine1, spine2, head, leftToe, rightToe, leftKnee, rightKnee, leftEye,
        rightEye;
  };
  Bones bones() const {
    return {hipsRoot_, lLeg_,  rLeg_,  spine_, spine1_, spine2_, head_,
            lFBall_,   rFBall_, lKnee_, rKnee_, lEye_,   rEye_};
  }

 protected:
  FigureDriver(const Uses& app, std::string_view className) : Component(app, className), app(app) {}
  virtual float figureScale() const = 0;
  // The last step of chakraPos_, on the answer before it is kept.
  virtual void finalAdjustment(Vector3& p) const = 0;

 private:
  // ---- state, in declared order (figure A's scale sits in MainFigureDriver) ----
  Animator* anim = nullptr;  // on the figure's own object
  Node object_;
  Node mesh_, meshMale_, meshShirt_, meshShirtMale_, meshShoes_, meshPants_, meshPantsMale_,
      meshScalp_, meshHair_;
  Node hipsRoot_;
  Node lLeg_;
  Vector3 lLegPos_{};
  Node rLeg_;
  Vector3 rLegPos_{};
  Node spine_;
  Vector3 spinePos_{};
  Node spine1_;
  Vector3 spine1Pos_{};
  Node spine2_;  // the neck's base, parent of the head
  Vector3 spine2Pos_{};
  Node head_;
  Vector3 headPos_{};
  Vector3 hipsPos_{};
  Node lFBall_;
  Vector3 lFBallPos_{};
  Node rFBall_;
  Vector3 rFBallPos_{};
  Node lKnee_;
  Vector3 lKneePos_{};
  Node rKnee_;
  Vector3 rKneePos_{};
  int chakra = 0;  // centre shown by the built-in marker
  bool chakraVisible = true;
  Node chakra_;  // the built-in marker: first child of the hips
  Drawable meshRender, meshRenderMale, meshRenderShirt, meshRenderShirtMale, meshRenderShoes, meshRenderPants,
      meshRenderPantsMale, meshRenderScalp, meshRenderHair;
  Drawable chakraRender;
  Colour lidColor_{0.5f, 0.4f, 0.2f, 1};  // the eyes' colour while closed
  Colour eyeColor_{0.9f, 0.9f, 0.9f, 1};
  Node lEye_, rEye_;
  Quaternion lEyeOrigRotation_{}, rEyeOrigRotation_{};    // world rotations at start-up
  Quaternion lEyeBlinkRotation_{}, rEyeBlinkRotation_{};  // (x + 180, y, z, w), normalised when applied
  // The head's world rotation at start-up. The eyes' rotations above are applied as they stand
  // relative to it, so a blink while the head is turned (lying, bowing) leaves the eyes in the head.
  Quaternion headOrigRotation_{};
  Drawable lEyeRender, rEyeRender;
  int blinkOn = 0;  // frames: 50 when a blink starts, counting down; 0 eyes open
  bool genderMale = true;
  Vector3 result{};  // the last answer of chakraPos_, kept between calls

};

}  // namespace cr

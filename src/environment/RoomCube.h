// The room cube: the ground under the figures, the "room" meshes and the room pieces ("roomF", and
// with the head-mounted-display configuration thirteen more), their turn, their colour fade and the
// centre light.
//
// Each room holds one child mesh per centre (index = centre number - 1); "room" has an eighth, the
// ground-level room of the introduction. Turns and fades count frames, not seconds: a fade started
// with numTransSteps (100) makes 99 steps, each covering SkyController::stepSize of the distance left,
// and every step writes alpha 0.35. While paused nothing turns, fades or pulses.
#pragma once

#include <array>
#include <span>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Scene.h"

namespace cr {

class HeadsetConfig;
class RoomCues;

class RoomCube : public Component {
 public:
  // The collaborators it works with, bound by the App from its own.
  struct Uses : ComponentSite {
    template <class From>
    explicit Uses(From& s) : ComponentSite(s), headset(s.headset), roomCues(s.roomCues) {}
    HeadsetConfig& headset;
    const RoomCues& roomCues;
  };

 protected:
  Uses app;

 public:
  explicit RoomCube(const Uses& app) : Component(app, "CubeGround"), app(app) {}
  void start();
  void update();

  // Hides meshes 0..6 of `meshRendArr`, then shows mesh `ix`; an eighth mesh keeps its visibility
  // unless `ix` is 7. An index outside the array only hides.
  static void showOnlyMesh(std::span<const Drawable> meshRendArr, int ix);
  void changeRoom();      // shows the meshes of the current centre
  void chooseRotation();  // a new turning axis, rate and start orientation
  void rotateDown();      // one frame's turn of the room pieces
  void changeChakra();    // goals from the chakra colour, then startTransition()
  void startTransition();
  void stopTransition();
  void transitionColor();  // one colour step of every coloured mesh
  Colour colorStep(Colour oldColor, Colour colorGoal);
  void personOn();  // ground visible exactly when a figure is shown
  void show() { renderer_.setVisible(true); }
  void hide() { renderer_.setVisible(false); }

  // Colour rules: each reads the chakra colour (alpha ignored), keeps its working values in
  // red_/green_/blue_ and returns a colour with alpha 1.
  Colour modifyChakraColor2();           // c * 0.5: goal of the ground
  Colour oppositeChakraColor();          // 1 - c: goal of the room mesh
  Colour modifyChakraColor();            // c / 3
  Colour oppositeChakraColorModified();  // (1 - c) * 0.5
  // The room's default goal colours; starts nothing.
  void defaultColors();

  // ---- what the others set ----
  void setIntroLevel(bool on) { groundLevel = on; }  // the introduction is running
  // The room pieces' turn: axis 0 x, 1 y, 2 z, and degrees per frame, signed.
  void setTurn(int axis, float degreesPerFrame) {
    axisIx = axis;
    rotRate = degreesPerFrame;
  }

  // ---- what the others read ----
  Drawable groundDrawable() const { return renderer_; }
  const std::array<Drawable, 8>& roomMeshes() const { return roomRenderer_; }
  const std::array<Drawable, 7>& frontMeshes() const { return roomFRenderer_; }  // of "roomF", by centre - 1
  bool fading() const { return isTransitioning; }
  int fadeFramesLeft() const { return transStepsLeft; }
  Colour groundGoal() const { return colorGoalGround; }
  Colour roomGoal() const { return colorGoalRoom; }
  Colour piecesGoal() const { return colorGoalRoomOther; }
  // The room piece named `name` ("roomF", "roomB", ... "roomBRD"): its object and its meshes by
  // centre - 1; empty ones for any other name.
  Node pieceObject(std::string_view name) const;
  const std::array<Drawable, 7>& pieceMeshes(std::string_view name) const;
  Light light() const { return centerLight; }  // the centre light, "Directional Light"
  int turnAxis() const { return axisIx; }
  float turnRate() const { return rotRate; }
  float tintFactor() const { return colorScale; }  // the sky's partial-tint factor
  float lastGreen() const { return green_; }      // the colour rules' working value

 private:
  // ---- state, in declared order ----
  Node object_;        // the ground
  Drawable renderer_;  // the ground's mesh
  Node roomObject_;    // "room"
  std::array<Drawable, 8> roomRenderer_{};
  Node roomFLUObject_, roomFRUObject_, roomFLDObject_, roomFRDObject_, roomBLUObject_, roomBRUObject_,
      roomBLDObject_, roomBRDObject_, roomFObject_, roomBObject_, roomLObject_, roomRObject_,
      roomUObject_, roomDObject_;
  std::array<Drawable, 7> roomFLURenderer_{}, roomFRURenderer_{}, roomFLDRenderer_{}, roomFRDRenderer_{},
      roomBLURenderer_{}, roomBRURenderer_{}, roomBLDRenderer_{}, roomBRDRenderer_{}, roomFRenderer_{},
      roomBRenderer_{}, roomLRenderer_{}, roomRRenderer_{}, roomURenderer_{}, roomDRenderer_{};
  int ix = 0;  // mesh index of the current centre
  float red_ = 0, green_ = 0, blue_ = 0;
  bool isTransitioning = false;
  int transStepsLeft = 0;
  Colour newColor{};
  Colour colorGoalGround{};
  Colour colorGoalRoom{};
  Colour colorGoalRoomOther{};
  Node centerLightObj;  // "Directional Light"
  Light centerLight;
  int axisIx = 0;           // 0 x, 1 y, 2 z
  float rotRate = 0;        // degrees per frame, signed
  bool groundLevel = true;  // the introduction is running
  float colorScale = 0.4f;  // the sky's partial-tint factor
  Vector3 rotation_{};
  Vector3 origRotation{0, 0, 0};
  Vector3 rotXStart{0, 0, -90};
  Vector3 rotYStart{0, -90, 0};
  Vector3 rotZStart{-90, 0, 0};

  struct Piece {
    const char* name;
    Node* object;
    std::array<Drawable, 7>* renderer;
  };
  // The thirteen pieces besides "roomF", in the order their turn and colour are copied:
  // B, L, R, U, D, FLU, FRU, FLD, FRD, BLU, BRU, BLD, BRD.
  std::array<Piece, 13> otherPieces();
  bool hasOthers() const;
};

}  // namespace cr

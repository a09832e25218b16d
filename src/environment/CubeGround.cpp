/*
 * Shows, turns and fades the room meshes for the centre the chakra cycle is on. start() gathers
 * the scene handles and comes first, because the other methods work through them. changeRoom(),
 * chooseRotation() and changeChakra() set the visible meshes, the turn and the colour goals;
 * update() then plays turn and fade out one frame at a time unless paused. "roomF" leads: the
 * further pieces copy its rotation and colour instead of working out their own.
 */
#include "environment/CubeGround.h"

#include <cmath>
#include <string>

#include "app/App.h"
#include "chakra/Chakra.h"
#include "environment/BtnSkybox.h"
#include "figures/BtnPerson.h"
#include "shell/BtnPause.h"
#include "shell/IsOculus.h"

namespace cr {

namespace {
constexpr float kPiSingle = 3.1415927f;
constexpr float kMeshAlpha = 0.35f;

// N comes from the array passed in: 8 for "room", 7 for the other pieces. Child i lands in slot i,
// so the order of the children in the scene decides which mesh belongs to which centre.
template <std::size_t N>
void collect(Scene& scene, const char* name, Node& object, std::array<Drawable, N>& renderers) {
  object = scene.find(name);
  for (std::size_t i = 0; i < N; ++i) renderers[i] = object.child(static_cast<int>(i)).drawable();
}
}  // namespace

// The order matters to rotateDown(), which treats entries 0 to 5 (B, L, R, U, D, FLU) and 6 to 12
// differently. Entries point at the members, so writing through a copied Piece still changes the
// cube.
std::array<CubeGround::Piece, 13> CubeGround::otherPieces() {
  return {{{"roomB", &myRoomBObject, &myRoomBRenderer},
           {"roomL", &myRoomLObject, &myRoomLRenderer},
           {"roomR", &myRoomRObject, &myRoomRRenderer},
           {"roomU", &myRoomUObject, &myRoomURenderer},
           {"roomD", &myRoomDObject, &myRoomDRenderer},
           {"roomFLU", &myRoomFLUObject, &myRoomFLURenderer},
           {"roomFRU", &myRoomFRUObject, &myRoomFRURenderer},
           {"roomFLD", &myRoomFLDObject, &myRoomFLDRenderer},
           {"roomFRD", &myRoomFRDObject, &myRoomFRDRenderer},
           {"roomBLU", &myRoomBLUObject, &myRoomBLURenderer},
           {"roomBRU", &myRoomBRUObject, &myRoomBRURenderer},
           {"roomBLD", &myRoomBLDObject, &myRoomBLDRenderer},
           {"roomBRD", &myRoomBRDObject, &myRoomBRDRenderer}}};
}

Node CubeGround::pieceObject(std::string_view name) const {
  if (name == "roomF") return myRoomFObject;
  for (const Piece& p : const_cast<CubeGround*>(this)->otherPieces())
    if (name == p.name) return *p.object;
  return {};
}

const std::array<Drawable, 7>& CubeGround::pieceMeshes(std::string_view name) const {
  if (name == "roomF") return myRoomFRenderer;
  for (const Piece& p : const_cast<CubeGround*>(this)->otherPieces())
    if (name == p.name) return *p.renderer;
  // The method returns a reference, so the result for an unknown name has to outlive the call.
  static const std::array<Drawable, 7> kNone{};
  return kNone;
}

bool CubeGround::hasOthers() const { return app.isOculus.roomPieceCount() >= 2; }

void CubeGround::start() {
  Scene& scene = app.platform.scene;
  myObject = gameObject();
  myRenderer = myObject.drawable();
  collect(scene, "room", myRoomObject, myRoomRenderer);
  collect(scene, "roomF", myRoomFObject, myRoomFRenderer);
  if (hasOthers())
    for (Piece p : otherPieces()) collect(scene, p.name, *p.object, *p.renderer);
  centerLightObj = scene.find("Directional Light");
  centerLight = centerLightObj.light();
  // Outside the head-mounted display only the ground and "roomF" are ever seen.
  if (!app.isOculus.headMounted()) {
    // This hides meshes 0 to 6 and shows 7; the next line hides 7 too, which leaves all eight off.
    showOnlyMesh(myRoomRenderer, 7);
    myRoomRenderer[7].setVisible(false);
  }
  changeRoom();
}

void CubeGround::update() {
  if (app.btnPause.paused()) return;
  rotateDown();
  // The light follows the cycle timer: 0 at 12, 6 and 0 seconds left, 0.5 at 9 and 3.
  const float t = app.chakra.secondsLeft();
  // Two pulses fit in 12 seconds. At t = 10.5 the angle is 1.5 * 4 * pi / 12 = pi / 2, the cosine
  // is 0 and the intensity 0.25.
  centerLight.setIntensity(0.25f - 0.25f * std::cos(((12.0f - t) * 2.0f * 2.0f * kPiSingle) / 12.0f));
  if (isTransitioning) {
    // Counting down before the test means a start value of N gives N - 1 colour steps; the Nth
    // frame only clears the flag.
    transStepsLeft -= 1;
    if (transStepsLeft > 0)
      transitionColor();
    else
      isTransitioning = false;
  }
}

void CubeGround::showOnlyMesh(std::span<const Drawable> meshRendArr, int meshIx) {
  for (std::size_t i = 0; i < meshRendArr.size() && i < 7; ++i) meshRendArr[i].setVisible(false);
  if (meshIx >= 0 && static_cast<std::size_t>(meshIx) < meshRendArr.size())
    meshRendArr[meshIx].setVisible(true);
}

void CubeGround::changeRoom() {
  ix = app.chakra.centre() - 1;
  // The rooms hold meshes for centres 1..7 only; any other centre leaves them as they are.
  if (ix < 0 || ix > 6) return;
  const bool oculus = app.isOculus.headMounted();
  if (oculus) {
    if (groundLevel) {
      showOnlyMesh(myRoomRenderer, 7);
    } else {
      showOnlyMesh(myRoomRenderer, ix);
      // showOnlyMesh() leaves mesh 7 alone for an index of 0 to 6, so the ground-level mesh is
      // hidden separately.
      myRoomRenderer[7].setVisible(false);
    }
  }
  showOnlyMesh(myRoomFRenderer, ix);
  if (oculus) {
    // B, L, R, U, D, then the corners FLU, FLD, FRU, FRD, BLU, BLD, BRU, BRD.
    for (auto* r : {&myRoomBRenderer, &myRoomLRenderer, &myRoomRRenderer, &myRoomURenderer, &myRoomDRenderer,
                    &myRoomFLURenderer, &myRoomFLDRenderer, &myRoomFRURenderer, &myRoomFRDRenderer,
                    &myRoomBLURenderer, &myRoomBLDRenderer, &myRoomBRURenderer, &myRoomBRDRenderer})
      showOnlyMesh(*r, ix);
  }
}

void CubeGround::chooseRotation() {
  Random& random = app.platform.random;
  axisIx = random.range(0, 3);
  app.platform.log("Axis Index = " + std::to_string(axisIx));
  rotRate = static_cast<float>(random.range(1, 4)) * 0.13f;
  if (random.range(0, 2) == 1) rotRate = -rotRate;
  const int centre = app.chakra.centre();
  // These two centres replace the axis drawn above with z and take their own start orientation;
  // the rate and its sign stay as drawn, and the log shows the drawn axis.
  if (centre == 3 || centre == 7) {
    axisIx = 2;
    myRotation = rotZStart;
  } else {
    myRotation = origRotation;
  }
  myRoomFObject.setEulerAngles(myRotation);
  if (app.isOculus.headMounted())
    for (Piece p : otherPieces()) p.object->setEulerAngles(myRotation);
}

void CubeGround::rotateDown() {
  static constexpr Vector3 kAxes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  if (axisIx >= 0 && axisIx < 3) myRoomFObject.rotate(kAxes[axisIx] * rotRate);
  if (!hasOthers()) return;
  // The faces and the first corner copy the front piece; the other corners copy that corner.
  const auto pieces = otherPieces();
  const Quaternion front = myRoomFObject.rotation();
  for (int i = 0; i < 6; ++i) pieces[i].object->setRotation(front);
  // Read after the loop above, because entry 5 is this corner and has just taken the front piece's
  // rotation.
  const Quaternion corner = myRoomFLUObject.rotation();
  for (int i = 6; i < 13; ++i) pieces[i].object->setRotation(corner);
}

void CubeGround::changeChakra() {
  colorGoalGround = modifyChakraColor2();
  colorGoalRoom = oppositeChakraColor();
  colorGoalRoomOther = app.chakra.colour();
  startTransition();
}

void CubeGround::startTransition() {
  transStepsLeft = BtnSkybox::numTransSteps;
  isTransitioning = true;
}

void CubeGround::stopTransition() {
  transStepsLeft = 0;
  isTransitioning = false;
}

Colour CubeGround::colorStep(Colour oldColor, Colour colorGoal) {
  const float s = BtnSkybox::stepSize;
  // Each step covers a fixed share of the distance left, so the fade slows as it nears the goal.
  // With s = 0.25, a channel at 0.2 heading for 0.6 becomes 0.3.
  newColor.r = (colorGoal.r - oldColor.r) * s + oldColor.r;
  newColor.g = (colorGoal.g - oldColor.g) * s + oldColor.g;
  newColor.b = (colorGoal.b - oldColor.b) * s + oldColor.b;
  newColor.a = kMeshAlpha;
  return newColor;
}

// Each step starts from the colour a mesh has now, so a goal changed during a fade causes no jump.
// Only the meshes of the current centre, or the ground-level one, move.
void CubeGround::transitionColor() {
  ix = app.chakra.centre() - 1;
  if (ix < 0 || ix > 6) return;
  myRenderer.setColour(colorStep(myRenderer.colour(), colorGoalGround));
  const Drawable room = groundLevel ? myRoomRenderer[7] : myRoomRenderer[ix];
  room.setColour(colorStep(room.colour(), colorGoalRoom));
  const Drawable front = myRoomFRenderer[ix];
  front.setColour(colorStep(front.colour(), colorGoalRoomOther));
  if (!hasOthers()) return;
  newColor = front.colour();
  for (Piece p : otherPieces()) (*p.renderer)[ix].setColour(newColor);
}

// The floor stays with no figure on it: the room and the bowl never hang in the sky.
void CubeGround::personOn() { myRenderer.setVisible(true); }

}  // namespace cr

/*
 * Keeps the room in step with the centre that RoomCues reports. After start() has collected the
 * scene handles, changeRoom() swaps the visible meshes, chooseRotation() sets the turn and
 * changeChakra() sets colour goals and arms the fade. update() advances turn, light and fade by
 * one frame and does nothing while paused. The further pieces follow "roomF", so a change to its
 * rotation or colour reaches them through rotateDown() and transitionColor().
 */
#include "environment/RoomCube.h"

#include <cmath>
#include <string>

#include "components/HeadsetConfig.h"
#include "environment/SkyController.h"
#include "environment/RoomCues.h"

namespace cr {

namespace {
constexpr float kPiSingle = 3.1415927f;
constexpr float kMeshAlpha = 0.35f;

// The array size sets how many children are read: 8 for "room", 7 for the other pieces. Slot i
// holds child i, and the rest of the class indexes by centre - 1.
template <std::size_t N>
void collect(Scene& scene, const char* name, Node& object, std::array<Drawable, N>& renderers) {
  object = scene.find(name);
  for (std::size_t i = 0; i < N; ++i) renderers[i] = object.child(static_cast<int>(i)).drawable();
}
}  // namespace

// rotateDown() relies on this order: entries 0 to 5 end with FLU, and 6 to 12 are the corners that
// copy it. The entries hold pointers to members, so a Piece may be copied and still reach the
// cube's own handles.
std::array<RoomCube::Piece, 13> RoomCube::otherPieces() {
  return {{{"roomB", &roomBObject_, &roomBRenderer_},
           {"roomL", &roomLObject_, &roomLRenderer_},
           {"roomR", &roomRObject_, &roomRRenderer_},
           {"roomU", &roomUObject_, &roomURenderer_},
           {"roomD", &roomDObject_, &roomDRenderer_},
           {"roomFLU", &roomFLUObject_, &roomFLURenderer_},
           {"roomFRU", &roomFRUObject_, &roomFRURenderer_},
           {"roomFLD", &roomFLDObject_, &roomFLDRenderer_},
           {"roomFRD", &roomFRDObject_, &roomFRDRenderer_},
           {"roomBLU", &roomBLUObject_, &roomBLURenderer_},
           {"roomBRU", &roomBRUObject_, &roomBRURenderer_},
           {"roomBLD", &roomBLDObject_, &roomBLDRenderer_},
           {"roomBRD", &roomBRDObject_, &roomBRDRenderer_}}};
}

Node RoomCube::pieceObject(std::string_view name) const {
  if (name == "roomF") return roomFObject_;
  for (const Piece& p : const_cast<RoomCube*>(this)->otherPieces())
    if (name == p.name) return *p.object;
  return {};
}

const std::array<Drawable, 7>& RoomCube::pieceMeshes(std::string_view name) const {
  if (name == "roomF") return roomFRenderer_;
  for (const Piece& p : const_cast<RoomCube*>(this)->otherPieces())
    if (name == p.name) return *p.renderer;
  // Static, because the caller receives a reference that must stay valid after the return.
  static const std::array<Drawable, 7> kNone{};
  return kNone;
}

bool RoomCube::hasOthers() const { return app.headset.roomPieceCount() >= 2; }

void RoomCube::start() {
  Scene& scene = app.platform.scene;
  object_ = gameObject();
  renderer_ = object_.drawable();
  collect(scene, "room", roomObject_, roomRenderer_);
  collect(scene, "roomF", roomFObject_, roomFRenderer_);
  if (hasOthers())
    for (Piece p : otherPieces()) collect(scene, p.name, *p.object, *p.renderer);
  centerLightObj = scene.find("Directional Light");
  centerLight = centerLightObj.light();
  // Outside the head-mounted display only the ground and "roomF" are ever seen.
  if (!app.headset.headMounted()) {
    showOnlyMesh(roomRenderer_, 7);
    roomRenderer_[7].setVisible(false);
  }
  // Comes last, since it switches the handles collected above.
  changeRoom();
}

void RoomCube::update() {
  if (app.roomCues.paused()) return;
  rotateDown();
  // The light follows the cycle timer: 0 at 12, 6 and 0 seconds left, 0.5 at 9 and 3.
  const float t = app.roomCues.periodLeftSeconds();
  // The angle runs through two full turns in 12 seconds. With 7.5 seconds left it is 4.5 * 4 * pi
  // / 12 = 1.5 * pi, so the cosine is 0 and the intensity 0.25.
  centerLight.setIntensity(0.25f - 0.25f * std::cos(((12.0f - t) * 2.0f * 2.0f * kPiSingle) / 12.0f));
  if (isTransitioning) {
    transStepsLeft -= 1;
    if (transStepsLeft > 0)
      transitionColor();
    else
      isTransitioning = false;
  }
}

void RoomCube::showOnlyMesh(std::span<const Drawable> meshRendArr, int meshIx) {
  // The loop stops at 7 so that the eighth mesh of "room" is left to the caller.
  for (std::size_t i = 0; i < meshRendArr.size() && i < 7; ++i) meshRendArr[i].setVisible(false);
  if (meshIx >= 0 && static_cast<std::size_t>(meshIx) < meshRendArr.size())
    meshRendArr[meshIx].setVisible(true);
}

void RoomCube::changeRoom() {
  // Centre 4 gives index 3; centre 0 gives -1 and is turned away below.
  ix = app.roomCues.centre() - 1;
  // The rooms hold meshes for centres 1..7 only; any other centre leaves them as they are.
  if (ix < 0 || ix > 6) return;
  const bool inHeadset = app.headset.headMounted();
  if (inHeadset) {
    if (groundLevel) {
      showOnlyMesh(roomRenderer_, 7);
    } else {
      showOnlyMesh(roomRenderer_, ix);
      roomRenderer_[7].setVisible(false);
    }
  }
  showOnlyMesh(roomFRenderer_, ix);
  if (inHeadset) {
    // B, L, R, U, D, then the corners FLU, FLD, FRU, FRD, BLU, BLD, BRU, BRD.
    for (auto* r : {&roomBRenderer_, &roomLRenderer_, &roomRRenderer_, &roomURenderer_, &roomDRenderer_,
                    &roomFLURenderer_, &roomFLDRenderer_, &roomFRURenderer_, &roomFRDRenderer_,
                    &roomBLURenderer_, &roomBLDRenderer_, &roomBRURenderer_, &roomBRDRenderer_})
      showOnlyMesh(*r, ix);
  }
}

void RoomCube::chooseRotation() {
  Random& random = app.platform.random;
  axisIx = random.range(0, 3);
  app.platform.log("Axis Index = " + std::to_string(axisIx));
  // A draw of 2 gives 0.26 degrees per frame; the next draw decides the direction.
  rotRate = static_cast<float>(random.range(1, 4)) * 0.13f;
  if (random.range(0, 2) == 1) rotRate = -rotRate;
  const int centre = app.roomCues.centre();
  // For these centres the pieces start tipped -90 degrees about x and turn about z, whatever axis
  // was drawn. The log line above has already recorded the drawn axis.
  if (centre == 3 || centre == 7) {
    axisIx = 2;
    rotation_ = rotZStart;
  } else {
    rotation_ = origRotation;
  }
  roomFObject_.setEulerAngles(rotation_);
  if (app.headset.headMounted())
    for (Piece p : otherPieces()) p.object->setEulerAngles(rotation_);
}

void RoomCube::rotateDown() {
  static constexpr Vector3 kAxes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  if (axisIx >= 0 && axisIx < 3) roomFObject_.rotate(kAxes[axisIx] * rotRate);
  if (!hasOthers()) return;
  // The faces and the first corner copy the front piece; the other corners copy that corner.
  const auto pieces = otherPieces();
  const Quaternion front = roomFObject_.rotation();
  for (int i = 0; i < 6; ++i) pieces[i].object->setRotation(front);
  // This corner is entry 5 of the loop above, so it has to be read after that loop to carry this
  // frame's rotation.
  const Quaternion corner = roomFLUObject_.rotation();
  for (int i = 6; i < 13; ++i) pieces[i].object->setRotation(corner);
}

// A chakra channel of 0.8 gives goals of 0.4 for the ground, 0.2 for the room mesh and 0.8 for the
// pieces. The meshes keep their colours until update() makes the first step.
void RoomCube::changeChakra() {
  colorGoalGround = modifyChakraColor2();
  colorGoalRoom = oppositeChakraColor();
  colorGoalRoomOther = app.roomCues.centreColour();
  startTransition();
}

void RoomCube::startTransition() {
  transStepsLeft = SkyController::numTransSteps;
  isTransitioning = true;
}

// The meshes keep the colours reached so far; the goals stay set, so startTransition() can resume
// towards them.
void RoomCube::stopTransition() {
  transStepsLeft = 0;
  isTransitioning = false;
}

Colour RoomCube::colorStep(Colour oldColor, Colour colorGoal) {
  const float s = SkyController::stepSize;
  // Moves by a share of the remaining distance, so steps shrink near the goal. With s = 0.5, a
  // channel at 0.8 heading for 0.4 becomes 0.6, then 0.5.
  newColor.r = (colorGoal.r - oldColor.r) * s + oldColor.r;
  newColor.g = (colorGoal.g - oldColor.g) * s + oldColor.g;
  newColor.b = (colorGoal.b - oldColor.b) * s + oldColor.b;
  newColor.a = kMeshAlpha;
  return newColor;
}

void RoomCube::transitionColor() {
  ix = app.roomCues.centre() - 1;
  if (ix < 0 || ix > 6) return;
  renderer_.setColour(colorStep(renderer_.colour(), colorGoalGround));
  // While groundLevel is set, the eighth mesh is the one changeRoom() shows in the headset, so it
  // takes the fade in place of the centre's mesh.
  const Drawable room = groundLevel ? roomRenderer_[7] : roomRenderer_[ix];
  room.setColour(colorStep(room.colour(), colorGoalRoom));
  const Drawable front = roomFRenderer_[ix];
  front.setColour(colorStep(front.colour(), colorGoalRoomOther));
  if (!hasOthers()) return;
  // The others copy the front mesh's new colour instead of stepping themselves, so they match it
  // even if they began with a different one.
  newColor = front.colour();
  for (Piece p : otherPieces()) (*p.renderer)[ix].setColour(newColor);
}

// The floor stays with no figure on it: the room and the bowl never hang in the sky.
void RoomCube::personOn() { renderer_.setVisible(true); }

}  // namespace cr

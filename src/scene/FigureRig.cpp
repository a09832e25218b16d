/*
 * Builds one figure's node tree from a table of rest-pose world positions, then hangs coloured
 * drawables on it. Each table row becomes a node under its named parent, so the bones end up with
 * the names that the animation clips address. Body and clothing nodes are added directly under the
 * figure after the bones, while the hair, eyes and marker are reached through fixed child indices
 * that depend on the table's order.
 */
#include "scene/FigureRig.h"

#include <iterator>

#include "scene/CrystalShapes.h"

namespace cr {

namespace {

// One node of the rig: its parent and its world position in the rest pose (figure at the origin).
// Siblings are listed in child-index order.
struct RigNode {
  std::string_view name;
  // Looked up among earlier rows only, so a parent must stand above its children; a name not found
  // there hangs the node on the figure itself.
  std::string_view parent;  // empty: the figure itself
  Vector3 at;
};

// Armature and Root sit at the origin, so the local y of Hips is its height above the figure's
// base, which is what the clips' hips positions set. Inserting a sibling before an existing one
// shifts the child indices used in buildFigureRig.
constexpr RigNode kRig[] = {
    {"Armature", "", {0, 0, 0}},
    {"Root", "Armature", {0, 0, 0}},
    {"Hips", "Root", {0, 0.95f, 0}},
    {"ChakraMarker", "Hips", {0, 0.95f, 0.15f}},
    {"LeftUpLeg", "Hips", {-0.09f, 0.91f, 0}},
    {"LeftLeg", "LeftUpLeg", {-0.095f, 0.50f, 0.01f}},
    {"LeftFoot", "LeftLeg", {-0.10f, 0.08f, -0.01f}},
    {"LeftToeBase", "LeftFoot", {-0.105f, 0.02f, 0.11f}},
    {"LeftToeEnd", "LeftToeBase", {-0.105f, 0.02f, 0.18f}},
    {"RightUpLeg", "Hips", {0.09f, 0.91f, 0}},
    {"RightLeg", "RightUpLeg", {0.095f, 0.50f, 0.01f}},
    {"RightFoot", "RightLeg", {0.10f, 0.08f, -0.01f}},
    {"RightToeBase", "RightFoot", {0.105f, 0.02f, 0.11f}},
    {"RightToeEnd", "RightToeBase", {0.105f, 0.02f, 0.18f}},
    {"Spine", "Hips", {0, 1.05f, -0.01f}},
    {"Spine1", "Spine", {0, 1.22f, -0.01f}},
    {"LeftShoulder", "Spine1", {-0.04f, 1.41f, -0.01f}},
    {"LeftArm", "LeftShoulder", {-0.18f, 1.42f, -0.01f}},
    {"LeftForeArm", "LeftArm", {-0.20f, 1.14f, -0.01f}},
    {"LeftHand", "LeftForeArm", {-0.21f, 0.88f, 0.01f}},
    {"LeftHandEnd", "LeftHand", {-0.21f, 0.72f, 0.02f}},
    {"RightShoulder", "Spine1", {0.04f, 1.41f, -0.01f}},
    {"RightArm", "RightShoulder", {0.18f, 1.42f, -0.01f}},
    {"RightForeArm", "RightArm", {0.20f, 1.14f, -0.01f}},
    {"RightHand", "RightForeArm", {0.21f, 0.88f, 0.01f}},
    {"RightHandEnd", "RightHand", {0.21f, 0.72f, 0.02f}},
    {"Spine2", "Spine1", {0, 1.45f, -0.01f}},
    {"Head", "Spine2", {0, 1.62f, 0}},
    {"Hair", "Head", {0, 1.72f, -0.02f}},
    {"LeftEye", "Head", {-0.032f, 1.67f, 0.085f}},
    {"RightEye", "Head", {0.032f, 1.67f, 0.085f}},
    {"HeadTop", "Head", {0, 1.80f, 0}},
    {"Attachments", "", {0, 0, 0}},
};

struct MeshLook {
  std::string_view name;
  Colour colour;
};

constexpr Colour kSkin{0.87f, 0.70f, 0.58f, 1};
constexpr MeshLook kMeshes[] = {
    {"MaleBody", kSkin},
    {"MalePants", {0.22f, 0.26f, 0.38f, 1}},
    {"MaleShirt", {0.86f, 0.88f, 0.92f, 1}},
    {"Shoes", {0.20f, 0.15f, 0.10f, 1}},
    {"FemaleBody", kSkin},
    {"FemalePants", {0.30f, 0.22f, 0.36f, 1}},
    {"FemaleShirt", {0.92f, 0.86f, 0.88f, 1}},
    {"Scalp", {0.30f, 0.20f, 0.12f, 1}},
};

// Scales the shared crystal shape evenly by the radius and registers the result as a new mesh, so
// each call adds one to the scene.
int ballMesh(Platform& p, float radius) {
  MeshData m = crystalMesh(5);
  transformMesh(m, {radius, radius, radius}, Quaternion::identity(), {});
  m.smooth = true;
  return p.scene.addMesh(std::move(m));
}

}  // namespace

Node buildFigureRig(Platform& p, std::string_view name, Vector3 position) {
  Scene& s = p.scene;
  Node figure = s.create(name);
  figure.setLocalPosition(position);

  const int eyeMesh = ballMesh(p, 0.013f);
  const int markerMesh = ballMesh(p, 0.04f);

  // Rest-pose positions are world positions of an unturned figure at the origin, so a node's local
  // position is its offset from its parent's rest position.
  Node made[std::size(kRig)];
  for (size_t i = 0; i < std::size(kRig); ++i) {
    const RigNode& r = kRig[i];
    Node parent = figure;
    Vector3 parentAt{};
    for (size_t j = 0; j < i; ++j)
      if (kRig[j].name == r.parent) {
        parent = made[j];
        parentAt = kRig[j].at;
      }
    // For LeftForeArm, (-0.20, 1.14, -0.01) minus LeftArm's (-0.18, 1.42, -0.01) gives a local
    // offset of (-0.02, -0.28, 0).
    made[i] = s.create(r.name, parent);
    made[i].setLocalPosition(r.at - parentAt);
  }
  for (const MeshLook& m : kMeshes) s.addDrawable(s.create(m.name, figure)).material.colour = m.colour;

  // The path runs Armature, Root, Hips, Spine (after the marker and both legs), Spine1, Spine2
  // (after both shoulders), Head.
  Node head = figure.child(0).child(0).child(0).child(3).child(0).child(2).child(0);
  s.addDrawable(head.child(0)).material.colour = {0.30f, 0.20f, 0.12f, 1};  // hair
  for (int eye = 1; eye <= 2; ++eye)
    s.addDrawable(head.child(eye), eyeMesh).material.colour = {0.9f, 0.9f, 0.9f, 1};
  // The built-in marker is drawn only once showChakra() asks for it.
  DrawableData& marker = s.addDrawable(figure.child(0).child(0).child(0).child(0), markerMesh);
  marker.material.colour = {1, 1, 1, 1};
  marker.visible = false;
  return figure;
}

}  // namespace cr

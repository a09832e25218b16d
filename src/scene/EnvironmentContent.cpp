// The room the figures meditate in: a soft round platform under them, a wide dark floor beyond it,
// the room pieces that take the centre's crystal shape and colour, the centre light, and the eight
// skies. The room shells are translucent and large enough that the camera sits well inside them, so
// their slow turn and their swing with the chakra markers read plainly from the camera.
#include "scene/BuildScene.h"
#include "scene/CrystalShapes.h"
#include "scene/SkyMaterials.h"

#include <string>

namespace cr {

namespace {

constexpr Vector3 kRoomCentre{0, 1, 0};                    // about the figures' middle
constexpr Colour kShellColour{0.95f, 0.95f, 1.0f, 0.35f};  // until the first fade colours it

// Inradius of each crystal of circumradius 1, so every shell leaves the same room around the camera.
float inradius(int centre) {
  switch (centre) {
    case 1:
      return 0.5774f;  // cube
    case 2:
      return 0.7947f;  // icosahedron
    case 3:
      return 0.3333f;  // tetrahedron
    case 4:
      return 0.5774f;  // octahedron
    case 5:
      return 0.98f;  // geodesic ball
    case 6:
      return 0.7947f;  // dodecahedron
    case 7:
      return 0.3333f;  // star tetrahedron: its core is the octahedron where the two meet
    default:
      return 1;
  }
}

// One child mesh per centre under `parent`, built by `shape`, named PARENT_1 .. PARENT_7.
template <class Shape>
void addCentreMeshes(Platform& p, Node parent, Shape shape) {
  Scene& s = p.scene;
  for (int centre = 1; centre <= 7; ++centre) {
    Node child = s.create(parent.name() + "_" + std::to_string(centre), parent);
    DrawableData& d = s.addDrawable(child, s.addMesh(shape(centre)));
    d.material.colour = kShellColour;
    d.visible = false;  // the room cube shows the current centre's mesh
  }
}

// A crystal shell round the room centre whose walls stand `wallDistance` from it, facing inwards.
MeshData shell(int centre, float wallDistance) {
  MeshData m = crystalMesh(centre);
  const float r = wallDistance / inradius(centre);
  transformMesh(m, {r, r, r}, Quaternion::identity(), {});
  turnInsideOut(m);
  return m;
}

// The ground: a low round platform whose top is the floor the figures stand or sit on.
void ground(Platform& p) {
  Scene& s = p.scene;
  Node g = s.create("CubeGround");
  DrawableData& d = s.addDrawable(g, s.addMesh(discMesh(1.6f, 0.08f, 64)));
  d.material.colour = {0.60f, 0.39f, 0.14f, 1};  // the default ground colour until the first fade

  // A wide, still floor beyond the platform, like dark water, so the room does not float in the sky.
  Node other = s.create("OtherRoom");
  other.setPosition({0, -0.35f, 0});
  DrawableData& o = s.addDrawable(other, s.addMesh(discMesh(16, 0.02f, 96)));
  o.material.colour = {0.07f, 0.07f, 0.11f, 0.55f};
}

// "room": one shell per centre and, as its eighth mesh, the plain room of the introduction with its
// floor just under the platform. Only the head-mounted-display configuration shows them.
void room(Platform& p) {
  Scene& s = p.scene;
  Node r = s.create("room");
  r.setPosition(kRoomCentre);
  // Its own drawable has no geometry: a material the other room can colour along with itself.
  s.addDrawable(r, -1).material.colour = kShellColour;
  addCentreMeshes(p, r, [](int centre) { return shell(centre, 10.5f); });
  Node ground = s.create("room_8", r);
  MeshData box = boxMesh({-9, -1.12f, -9}, {9, 8, 9});
  turnInsideOut(box);
  DrawableData& d = s.addDrawable(ground, s.addMesh(std::move(box)));
  d.material.colour = kShellColour;
  d.visible = false;
}

// A flattened crystal, a tile of a room face, lying across `normal`.
MeshData tile(int centre, Vector3 normal) {
  MeshData m = crystalMesh(centre);
  Quaternion turn = Quaternion::identity();
  if (normal.x != 0) turn = Quaternion::euler(0, 90, 0);
  if (normal.y != 0) turn = Quaternion::euler(90, 0, 0);
  transformMesh(m, {2.6f, 2.6f, 0.3f}, turn, {});
  return m;
}

MeshData corner(int centre) {
  MeshData m = crystalMesh(centre);
  transformMesh(m, {1.4f, 1.4f, 1.4f}, Quaternion::identity(), {});
  return m;
}

// The room pieces. Outside the head-mounted display "roomF" is one big shell round the figures;
// with it, the fourteen pieces are the faces and corners of a room, "roomF" the face on the +z side.
void roomPieces(Platform& p, const SceneConfig& c) {
  Scene& s = p.scene;
  Node front = s.create("roomF");
  if (!c.hmd) {
    front.setPosition(kRoomCentre);
    addCentreMeshes(p, front, [](int centre) { return shell(centre, 9); });
    return;
  }
  constexpr float kFace = 7, kCorner = 6;
  front.setPosition(kRoomCentre + Vector3{0, 0, kFace});
  addCentreMeshes(p, front, [](int centre) { return tile(centre, {0, 0, 1}); });
  const struct {
    const char* name;
    Vector3 normal;
  } kFaces[] = {{"roomB", {0, 0, -1}},
                {"roomL", {-1, 0, 0}},
                {"roomR", {1, 0, 0}},
                {"roomU", {0, 1, 0}},
                {"roomD", {0, -1, 0}}};
  for (const auto& f : kFaces) {
    Node n = s.create(f.name);
    n.setPosition(kRoomCentre + f.normal * kFace);
    const Vector3 normal = f.normal;
    addCentreMeshes(p, n, [normal](int centre) { return tile(centre, normal); });
  }
  const struct {
    const char* name;
    Vector3 dir;  // x left/right, y down/up, z back/front
  } kCorners[] = {{"roomFLU", {-1, 1, 1}},   {"roomFRU", {1, 1, 1}},   {"roomFLD", {-1, -1, 1}},
                  {"roomFRD", {1, -1, 1}},   {"roomBLU", {-1, 1, -1}}, {"roomBRU", {1, 1, -1}},
                  {"roomBLD", {-1, -1, -1}}, {"roomBRD", {1, -1, -1}}};
  for (const auto& k : kCorners) {
    Node n = s.create(k.name);
    n.setPosition(kRoomCentre + k.dir * kCorner);
    addCentreMeshes(p, n, corner);
  }
}

void lights(Platform& p) {
  Scene& s = p.scene;
  // The centre light: a warm key light from above and in front of the figures, on the camera's
  // side; the room cube pulses its intensity with the cycle.
  Node sun = s.create("Directional Light");
  sun.setEulerAngles({50, 160, 0});
  LightData& l = s.addLight(sun, LightKind::Directional);
  l.colour = {1.0f, 0.95f, 0.86f, 1};
  l.intensity = 0;
}

}  // namespace

void buildEnvironmentContent(Platform& p, const SceneConfig& c) {
  ground(p);
  room(p);
  roomPieces(p, c);
  lights(p);
  registerSkyMaterials(p.resources);
}

}  // namespace cr

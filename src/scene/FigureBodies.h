// The figures' bodies, made by our own generator from the rig of FigureRig.h: a male and a female
// body on every figure (the driver shows one of them), each with skin, shirt and trousers, plus the
// shoes, the female's scalp and hair, and the two eyes; and the seat props (two meditation cushions
// and the low mat under them).
//
// Every body part is a smooth lofted surface (rings along the bone chain with a radius profile, or a
// shaped ellipsoid for the head), welded within its garment and carrying smooth normals. Skinned
// meshes weight each vertex to at most four bones, weights summing to 1, blended across the joints so
// elbows, knees and hips bend without tearing.
//
// Skinning contract with the renderer. A skinned mesh's positions, normals and its bones' bind
// transforms (bindPositions / bindRotations, one per entry of DrawableData.bones) are all given in the
// figure's own frame at bind time, which is the world frame while the figure stands at the origin
// unturned. A vertex v is drawn at  sum_i w_i * (R_i * (B_i^-1 * (v - P_i)) + T_i)  where R_i, T_i
// are bone i's world rotation and position now and B_i, P_i its bind rotation and position; the mesh
// node's own transform is not applied on top. Meshes without bone weights (the eyes) are rigid, in
// their node's local frame. Triangles wind so that cross(b - a, c - a) points out of the surface.
#pragma once

#include <array>
#include <vector>

#include "platform/Math.h"
#include "platform/Scene.h"

namespace cr {

// The skin, garment and hair colours of the two bodies.
struct BodyColours {
  static constexpr Colour maleSkin{0.80f, 0.62f, 0.50f, 1};
  static constexpr Colour femaleSkin{0.88f, 0.70f, 0.60f, 1};
  static constexpr Colour maleShirt{0.46f, 0.60f, 0.62f, 1};       // soft sage blue
  static constexpr Colour maleTrousers{0.33f, 0.33f, 0.37f, 1};    // warm slate
  static constexpr Colour femaleShirt{0.74f, 0.64f, 0.78f, 1};     // lavender
  static constexpr Colour femaleTrousers{0.30f, 0.31f, 0.45f, 1};  // dusk indigo
  // The shoes mesh also carries the small dark details every body shows: the eyebrows, the lash
  // lines of the closed eyes and the male's short hair (the female's scalp covers it).
  static constexpr Colour shoes{0.17f, 0.12f, 0.10f, 1};
  static constexpr Colour femaleHair{0.36f, 0.22f, 0.13f, 1};
  static constexpr Colour eye{0.9f, 0.9f, 0.9f, 1};
  static constexpr Colour seat{0.55f, 0.27f, 0.22f, 1};  // madder red cushion
  static constexpr Colour box{0.62f, 0.50f, 0.32f, 1};   // a brass singing bowl
};

// What the generator makes for one figure, before it goes on the nodes.
struct FigureBodyMeshes {
  // In the order of the figure's mesh children 2..9: male body, male trousers, male shirt, shoes,
  // female body, female trousers, female shirt, scalp.
  std::array<MeshData, 8> meshes;
  std::array<Colour, 8> colours;
  MeshData hair;                 // on the head's child 0, skinned like the others
  MeshData eye;                  // one eyeball, rigid, centred on its node (the head's children 1 and 2)
  std::vector<NodeData*> bones;  // the skinning bones, in the order of every mesh's weights
};

// The first node named `name` anywhere below `n`, depth first; empty when there is none.
Node findBelow(Node n, std::string_view name);

// Makes the bodies for `figure`, read from its rig as it stands now (its bind pose).
FigureBodyMeshes makeFigureBodyMeshes(Node figure);

// Makes the bodies and puts them on the figure's nodes: children 2..9 of the figure, the hair and
// both eyes under the head (the faces are laid out round the rig's eyes). Missing nodes are skipped.
void buildFigureBodies(Scene& scene, Node figure);

// The points of a standing figure's foot that reach the ground, in the frames of the foot's bones,
// and the height of the ground below a figure standing in its rest pose (in the figure's frame).
struct SolePoint {
  Node bone;       // the foot (ankle) or its ball
  Vector3 offset;  // in that bone's local frame
};
std::vector<SolePoint> solePoints(Node figure);
float restGroundHeight(Node figure);

// How a seated figure rests: the mat on the ground, the cushion on the mat, the hip joints above the
// cushion's top. The seated clips and the seat props share these.
struct SeatGeometry {
  static constexpr float matHeight = 0.04f;
  // Each figure's mat, about its hips: narrower than the 0.8 between two figures, deep enough for
  // the crossed legs in front.
  static constexpr float matHalfWidth = 0.375f;
  static constexpr float matHalfDepth = 0.37f;
  static constexpr float matForward = 0.10f;
  static constexpr float cushionHeight = 0.13f;
  static constexpr float hipsAboveSeat = 0.125f;  // the hips bone above the cushion's top
  // The seat driver keeps a cushion's node this far below the seated hips.
  static constexpr float nodeBelowHips = 0.91f;
};

// The seat props, in their nodes' frames. A cushion's node stands 0.91 below the seated hips (the
// seat driver puts it there), so the cushion is built that far up: its top meets the seated figure's
// seat, its bottom the figure's own mat, which lies on the ground. The box is a singing bowl in front
// of the figures.
MeshData makeSeatMesh();
MeshData makeBoxMesh();
// Puts the meshes on the props' nodes (any may be empty).
void buildSeatProps(Scene& scene, Node seat, Node seatb, Node box);

}  // namespace cr

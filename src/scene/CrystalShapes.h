// Mesh builders for the room: the seven crystal solids of the centres, a flat disc platform and a
// box. Positions are in the node's local frame; every triangle's (b - a) x (c - a) points along its
// normal, and closed solids have their normals pointing outwards.
#pragma once

#include "platform/Math.h"
#include "platform/Scene.h"

namespace cr {

// The solid that echoes the crystal of centre 1..7: cube, icosahedron, tetrahedron, octahedron,
// sphere (a faceted geodesic ball), dodecahedron, star tetrahedron. Circumradius 1, flat normals.
MeshData crystalMesh(int centre);

// Scales (per axis), then turns, then moves every vertex; normals follow.
void transformMesh(MeshData& m, Vector3 scale, Quaternion turn, Vector3 offset);

// Turns a closed solid inside out: every triangle's winding and normal reversed, so that it faces
// whoever stands inside it, as the walls of a room do.
void turnInsideOut(MeshData& m);

// A round platform: radius `radius`, top face at y = 0, `thickness` deep, `sides` facets round.
MeshData discMesh(float radius, float thickness, int sides);

// An axis-aligned box from `lo` to `hi`, flat normals outwards.
MeshData boxMesh(Vector3 lo, Vector3 hi);

}  // namespace cr

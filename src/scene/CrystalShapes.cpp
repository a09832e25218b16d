/*
 * Builds flat-shaded triangle meshes in which no two triangles share a vertex, so each corner can
 * carry its own face's normal. The solids given as corner points go through a brute-force convex
 * hull that finds the flat faces and puts their corners in order; the ball and the disc lay out
 * their polygons directly. Both routes end in addPolygon, which settles winding and normal from a
 * rough outward direction, so callers need not care which way round they list corners. The
 * transform and the inside-out turn then change a finished mesh in place.
 */
#include "scene/CrystalShapes.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace cr {

namespace {

using Face = std::vector<int>;

void addTriangle(MeshData& m, Vector3 a, Vector3 b, Vector3 c, Vector3 n) {
  const unsigned base = static_cast<unsigned>(m.positions.size());
  for (Vector3 p : {a, b, c}) {
    m.positions.push_back(p);
    m.normals.push_back(n);
  }
  m.indices.insert(m.indices.end(), {base, base + 1, base + 2});
}

// A flat-shaded convex polygon, fanned from its first corner, wound to face `outward`.
void addPolygon(MeshData& m, const std::vector<Vector3>& corners, Vector3 outward) {
  // Needs at least three corners, listed in order round the polygon, the first three not in a
  // line. `outward` may have any length, as only the sign of its dot product counts.
  Vector3 n = Vector3::cross(corners[1] - corners[0], corners[2] - corners[0]).normalized();
  const bool flip = Vector3::dot(n, outward) < 0;
  if (flip) n = -n;
  for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
    if (flip)
      addTriangle(m, corners[0], corners[i + 1], corners[i], n);
    else
      addTriangle(m, corners[0], corners[i], corners[i + 1], n);
  }
}

// The faces of the convex hull of a small point set, each with its corners in order round it.
// Every plane through three points with all points on one side is a face; a face is kept once.
std::vector<Face> hullFaces(const std::vector<Vector3>& pts) {
  // One absolute tolerance serves for collinear triples, distance from a plane and matching
  // normals, so it suits shapes around unit size or larger.
  constexpr float kEps = 1e-4f;
  std::vector<Face> faces;
  std::vector<Vector3> normals;
  const int n = static_cast<int>(pts.size());
  for (int i = 0; i < n; ++i)
    for (int j = i + 1; j < n; ++j)
      for (int k = j + 1; k < n; ++k) {
        Vector3 nrm = Vector3::cross(pts[j] - pts[i], pts[k] - pts[i]);
        if (nrm.length() < kEps) continue;
        nrm = nrm.normalized();
        const float d = Vector3::dot(nrm, pts[i]);
        bool above = false, below = false;
        Face on;
        for (int q = 0; q < n; ++q) {
          const float s = Vector3::dot(nrm, pts[q]) - d;
          if (s > kEps)
            above = true;
          else if (s < -kEps)
            below = true;
          else
            on.push_back(q);
        }
        // Points on both sides mean that the plane cuts through the solid and is no face.
        if (above && below) continue;
        if (above) nrm = -nrm;  // outwards: away from the other points
        bool known = false;
        // A face with more than three corners turns up once per triple: a cube's square four
        // times, a dodecahedron's pentagon ten. Comparing normals is enough, because a convex
        // solid has only one face in a given outward direction.
        for (Vector3 seen : normals) known |= Vector3::dot(seen, nrm) > 1 - kEps;
        if (known) continue;
        // Order the corners round the face centre.
        Vector3 centre{};
        for (int q : on) centre += pts[q];
        centre = centre / static_cast<float>(on.size());
        // u and v span the face's plane with u x v along the outward normal, so rising angles run
        // counter-clockwise seen from outside. Without this sort the corners stay in index order,
        // and the fan in addPolygon could fold over itself.
        const Vector3 u = (pts[on[0]] - centre).normalized();
        const Vector3 v = Vector3::cross(nrm, u);
        std::sort(on.begin(), on.end(), [&](int a, int b) {
          const Vector3 pa = pts[a] - centre, pb = pts[b] - centre;
          return std::atan2(Vector3::dot(pa, v), Vector3::dot(pa, u)) <
                 std::atan2(Vector3::dot(pb, v), Vector3::dot(pb, u));
        });
        normals.push_back(nrm);
        faces.push_back(on);
      }
  return faces;
}

// The hull of `pts` as flat faces, each wound to face away from `centre`.
MeshData hullMesh(std::string name, const std::vector<Vector3>& pts, Vector3 centre) {
  MeshData m;
  m.name = std::move(name);
  m.smooth = false;
  for (const Face& f : hullFaces(pts)) {
    std::vector<Vector3> corners;
    Vector3 mid{};
    for (int q : f) {
      corners.push_back(pts[q]);
      mid += pts[q];
    }
    // The direction from `centre` to the middle of the face tells outside from inside, so `centre`
    // must lie within the hull.
    addPolygon(m, corners, mid / static_cast<float>(f.size()) - centre);
  }
  return m;
}

// A solid centred on the origin with its corners on the unit sphere.
MeshData convexSolid(std::string name, std::vector<Vector3> pts) {
  // Only the direction of each point matters, so the point lists can use convenient coordinates;
  // none may be the origin.
  for (Vector3& p : pts) p = p.normalized();
  return hullMesh(std::move(name), pts, {});
}

constexpr float kPhi = 1.6180340f;

std::vector<Vector3> icosahedronPoints() {
  std::vector<Vector3> p;
  for (float a : {-1.0f, 1.0f})
    for (float b : {-kPhi, kPhi}) {
      p.push_back({0, a, b});
      p.push_back({a, b, 0});
      p.push_back({b, 0, a});
    }
  return p;
}

// Four alternate corners of a cube; a sign of -1 gives the other four.
std::vector<Vector3> tetrahedronPoints(float sign) {
  return {Vector3{1, 1, 1} * sign, Vector3{1, -1, -1} * sign, Vector3{-1, 1, -1} * sign,
          Vector3{-1, -1, 1} * sign};
}

// An icosahedron with each triangle split into four, twice, pushed out onto the unit sphere.
MeshData geodesicBall() {
  MeshData ico = convexSolid("sphere", icosahedronPoints());
  std::vector<std::array<Vector3, 3>> tris;
  for (std::size_t i = 0; i < ico.indices.size(); i += 3)
    tris.push_back({ico.positions[ico.indices[i]], ico.positions[ico.indices[i + 1]],
                    ico.positions[ico.indices[i + 2]]});
  // Each level turns one triangle into four: 20 become 80, then 320. The midpoints are pushed out
  // to the sphere, so the four no longer share a plane and addPolygon works out a new normal for
  // each.
  for (int level = 0; level < 2; ++level) {
    std::vector<std::array<Vector3, 3>> next;
    for (auto& t : tris) {
      const Vector3 ab = ((t[0] + t[1]) * 0.5f).normalized(), bc = ((t[1] + t[2]) * 0.5f).normalized(),
                    ca = ((t[2] + t[0]) * 0.5f).normalized();
      next.push_back({t[0], ab, ca});
      next.push_back({ab, t[1], bc});
      next.push_back({ca, bc, t[2]});
      next.push_back({ab, bc, ca});
    }
    tris = std::move(next);
  }
  MeshData m;
  m.name = "sphere";
  m.smooth = false;
  for (auto& t : tris) addPolygon(m, {t[0], t[1], t[2]}, t[0] + t[1] + t[2]);
  return m;
}

}  // namespace

MeshData crystalMesh(int centre) {
  switch (centre) {
    case 1: {
      std::vector<Vector3> p;
      for (float x : {-1.0f, 1.0f})
        for (float y : {-1.0f, 1.0f})
          for (float z : {-1.0f, 1.0f}) p.push_back({x, y, z});
      return convexSolid("cube", p);
    }
    case 2:
      return convexSolid("icosahedron", icosahedronPoints());
    case 3:
      return convexSolid("tetrahedron", tetrahedronPoints(1));
    case 4:
      return convexSolid("octahedron", {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}});
    case 5:
      return geodesicBall();
    case 6: {
      std::vector<Vector3> p;
      for (float x : {-1.0f, 1.0f})
        for (float y : {-1.0f, 1.0f})
          for (float z : {-1.0f, 1.0f}) p.push_back({x, y, z});
      // The cube's corners and these twelve points all lie at distance sqrt(3), since 0.382 +
      // 2.618 = 3, so scaling to the unit sphere keeps the faces flat.
      const float r = 1.0f / kPhi;
      for (float a : {-1.0f, 1.0f})
        for (float b : {-1.0f, 1.0f}) {
          p.push_back({0, a * r, b * kPhi});
          p.push_back({a * r, b * kPhi, 0});
          p.push_back({a * kPhi, 0, b * r});
        }
      return convexSolid("dodecahedron", p);
    }
    case 7: {
      // Two tetrahedra through each other: the star of the crown.
      MeshData m = convexSolid("star tetrahedron", tetrahedronPoints(1));
      // Joined as two meshes, because the hull of all eight points together would be a plain cube.
      const MeshData other = convexSolid("", tetrahedronPoints(-1));
      const unsigned base = static_cast<unsigned>(m.positions.size());
      m.positions.insert(m.positions.end(), other.positions.begin(), other.positions.end());
      m.normals.insert(m.normals.end(), other.normals.begin(), other.normals.end());
      // The second mesh's indices count from 0 and must move past the first's vertices, here by
      // 12: four faces of three.
      for (unsigned i : other.indices) m.indices.push_back(base + i);
      return m;
    }
    default:
      // Any other number gives a mesh without geometry.
      return {};
  }
}

void transformMesh(MeshData& m, Vector3 scale, Quaternion turn, Vector3 offset) {
  // The scale must be positive on all three axes: zero would divide by zero below, and a mirroring
  // scale would leave the untouched winding at odds with the normals.
  for (Vector3& p : m.positions) p = turn * Vector3::scale(p, scale) + offset;
  // Normals take the inverse scale so they stay perpendicular to the stretched faces.
  const Vector3 inv{1 / scale.x, 1 / scale.y, 1 / scale.z};
  for (Vector3& n : m.normals) n = (turn * Vector3::scale(n, inv)).normalized();
}

void turnInsideOut(MeshData& m) {
  // Swapping two corners reverses a triangle's winding; it has to go together with the negated
  // normals, and a second call restores the mesh.
  for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) std::swap(m.indices[i + 1], m.indices[i + 2]);
  for (Vector3& n : m.normals) n = -n;
}

MeshData discMesh(float radius, float thickness, int sides) {
  MeshData m;
  m.name = "disc";
  m.smooth = false;
  const Vector3 top{0, 0, 0}, bottom{0, -thickness, 0};
  auto rim = [&](int i, float y) {
    // No wrap is needed for the last facet: i + 1 = sides gives a full turn, which meets the first
    // rim point to within rounding.
    const float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(sides);
    return Vector3{radius * std::cos(a), y, radius * std::sin(a)};
  };
  for (int i = 0; i < sides; ++i) {
    const Vector3 t0 = rim(i, 0), t1 = rim(i + 1, 0), b0 = rim(i, -thickness), b1 = rim(i + 1, -thickness);
    addPolygon(m, {top, t0, t1}, {0, 1, 0});
    addPolygon(m, {bottom, b0, b1}, {0, -1, 0});
    // Points from the axis to the middle of the rim edge, level with the ground. The side's
    // corners go down, along and up again, so that they run round the rectangle as the fan
    // requires.
    const Vector3 out = ((t0 + t1) * 0.5f - Vector3{0, (t0.y + t1.y) * 0.5f, 0});
    addPolygon(m, {t0, b0, b1, t1}, out);
  }
  return m;
}

MeshData boxMesh(Vector3 lo, Vector3 hi) {
  std::vector<Vector3> p;
  for (float x : {lo.x, hi.x})
    for (float y : {lo.y, hi.y})
      for (float z : {lo.z, hi.z}) p.push_back({x, y, z});
  // Goes straight to hullMesh, since convexSolid would pull the corners onto the unit sphere and
  // lose the box's size and place. Swapped `lo` and `hi` give the same box, but they must differ
  // on every axis for it to have volume.
  return hullMesh("box", p, (lo + hi) * 0.5f);
}

}  // namespace cr

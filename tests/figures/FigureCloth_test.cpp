// No skin shows through the cloth: over every frame of every clip, what lies under a garment at rest
// (the neck under the collar, the forearms in the sleeves, the trousers' waist under a loose shirt,
// a tucked shirt in the waistband) stays inside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "scene/FigureBodies.h"
#include "scene/FigureClips.h"
#include "scene/FigureRig.h"
#include "support/FigureClipNames.h"

namespace cr {
namespace {

// A skinned vertex (or, with `direction`, a normal) as the bones' pose now carries it.
Vector3 carried(const MeshData& m, const std::vector<NodeData*>& bones, size_t i, bool direction = false) {
  Vector3 out{};
  for (int k = 0; k < 4; ++k) {
    const float w = m.boneWeights[i][k];
    if (w <= 0) continue;
    const int b = m.boneIndices[i][k];
    const Node bone(bones[b]);
    const Quaternion turn = bone.rotation() * m.bindRotations[b].conjugate();
    out += (direction ? turn * m.normals[i] : turn * (m.positions[i] - m.bindPositions[b]) + bone.position()) * w;
  }
  return direction ? out.normalized() : out;
}

// The vertices on a garment's open edges (the hem, the cuffs, the collar): those of edges that only
// one triangle uses.
std::vector<Vector3> openEdges(const MeshData& m) {
  std::vector<std::pair<unsigned, unsigned>> edges;
  for (size_t i = 0; i + 2 < m.indices.size(); i += 3)
    for (int e = 0; e < 3; ++e) {
      const unsigned a = m.indices[i + e], b = m.indices[i + (e + 1) % 3];
      edges.emplace_back(std::min(a, b), std::max(a, b));
    }
  std::sort(edges.begin(), edges.end());
  std::vector<Vector3> out;
  for (size_t i = 0; i < edges.size(); ++i) {
    const bool shared = (i > 0 && edges[i - 1] == edges[i]) || (i + 1 < edges.size() && edges[i + 1] == edges[i]);
    if (!shared) out.push_back(m.positions[edges[i].first]), out.push_back(m.positions[edges[i].second]);
  }
  return out;
}

// One layer under another: the inner vertices covered at rest, each with the garment's vertices
// near it.
struct Covered {
  size_t vertex;
  std::vector<size_t> near;  // the garment's vertices within reach at rest
};

std::vector<Covered> coveredAtRest(const MeshData& inner, const MeshData& outer) {
  constexpr float kClearOfEdge = 0.015f;  // an edge of cloth may lift off what it rests on
  constexpr float kUnder = 0.03f;         // at most this far under the cloth
  constexpr float kReach = 0.06f;
  const std::vector<Vector3> rims = openEdges(outer);
  std::vector<Covered> out;
  for (size_t v = 0; v < inner.positions.size(); v += 2) {
    const Vector3 p = inner.positions[v];
    size_t nearest = 0;
    float best = 1e9f;
    for (size_t o = 0; o < outer.positions.size(); ++o) {
      const float d = Vector3::distance(p, outer.positions[o]);
      if (d < best) best = d, nearest = o;
    }
    // Under the cloth and lying along it (a cap closing a sleeve's end inside, say, does not).
    if (best > kUnder || Vector3::dot(p - outer.positions[nearest], outer.normals[nearest]) > -0.001f ||
        Vector3::dot(inner.normals[v], outer.normals[nearest]) < 0.7f)
      continue;
    const bool byEdge = std::any_of(rims.begin(), rims.end(),
                                    [&](Vector3 r) { return Vector3::distance(p, r) < kClearOfEdge + best; });
    if (byEdge) continue;
    Covered c{v, {}};
    for (size_t o = 0; o < outer.positions.size(); ++o)
      if (Vector3::distance(p, outer.positions[o]) < kReach) c.near.push_back(o);
    out.push_back(std::move(c));
  }
  return out;
}

TEST(FigureCloth, NoSkinOrUnderLayerShowsThroughTheClothInAnyClip) {
  // Mesh indices in the figure's bodies: 0 male body, 1 trousers, 2 shirt; 4 female body, 5
  // trousers, 6 shirt (tucked in).
  const std::pair<int, int> layers[] = {{0, 2}, {1, 2}, {4, 6}, {6, 5}};
  Platform rest;
  const FigureBodyMeshes made = makeFigureBodyMeshes(buildFigureRig(rest, "f"));
  std::vector<std::vector<Covered>> covered;
  for (auto [in, out] : layers) {
    covered.push_back(coveredAtRest(made.meshes[in], made.meshes[out]));
    // Each pair has something under the cloth to watch (the collar, the sleeves, the waist).
    EXPECT_FALSE(covered.back().empty()) << kFigureMeshes[in] << " under " << kFigureMeshes[out];
  }
  for (const std::string& clip : test::everyFigureClip()) {
    SCOPED_TRACE(clip);
    ASSERT_TRUE(figureClip(clip));
    // A figure of its own for each clip, its bones found by name in the order the meshes use.
    Platform p;
    Node figure = buildFigureRig(p, "f");
    std::vector<NodeData*> bones;
    for (NodeData* b : made.bones) bones.push_back(findBelow(figure, Node(b).name()).data());
    Animator& anim = p.scene.addAnimator(figure);
    anim.addState(clip, figureClip(clip));
    anim.update(0);
    const float seconds = std::min(figureClip(clip)->length, 12.0f);
    float worst = -1;
    std::string where;
    for (float t = 0; t <= seconds + 1e-4f; t += 0.2f) {
      for (size_t l = 0; l < std::size(layers); ++l) {
        const MeshData& inner = made.meshes[layers[l].first];
        const MeshData& outer = made.meshes[layers[l].second];
        for (const Covered& c : covered[l]) {
          const Vector3 v = carried(inner, bones, c.vertex);
          size_t nearest = c.near[0];
          float best = 1e9f;
          for (size_t o : c.near) {
            const float d = Vector3::distance(v, carried(outer, bones, o));
            if (d < best) best = d, nearest = o;
          }
          // How far out of the cloth the vertex stands, along the cloth's outward normal.
          const float out = Vector3::dot(v - carried(outer, bones, nearest), carried(outer, bones, nearest, true));
          if (out > worst)
            worst = out, where = std::string(kFigureMeshes[layers[l].first]) + " vertex " + std::to_string(c.vertex) +
                                 " through " + std::string(kFigureMeshes[layers[l].second]) + " at " + std::to_string(t) + " s";
        }
      }
      anim.update(0.2f);
    }
    EXPECT_LT(worst, 0.001f) << where;
  }
}

}  // namespace
}  // namespace cr

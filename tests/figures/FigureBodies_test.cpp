/*
 * Checks the figures' bodies, both as the running app builds them and as meshes made from a bare
 * rig on an empty platform. Small helpers put a clip's keys on the bones and then compute where
 * each skinned vertex lands, so bending can be measured without drawing anything. Tests of shape,
 * weights and winding read the mesh data at rest. The two tests that pose the rig first take what
 * they need from the resting figure, its bodies or its ground height, and compare the posed bones
 * with that.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "components/AppConfig.h"
#include "scene/FigureBodies.h"
#include "scene/FigureClips.h"
#include "scene/FigureRig.h"
#include "support/TestApp.h"

namespace cr {
namespace {

// Follows child positions and not names, so it fails a test when someone inserts or reorders a
// node, which a search by name would not notice.
Node below(Node n, std::initializer_list<int> path) {
  for (int i : path) n = n.child(i);
  return n;
}

// Where a skinned vertex is drawn for the bones' pose now.
Vector3 skinned(const MeshData& m, const DrawableData& d, size_t i) {
  // Linear blend skinning: each bone's share is the vertex taken into the bone's bind space,
  // carried to the bone's present pose and scaled by its weight. A vertex 0.1 above an unrotated
  // bone bound at height 1 is drawn at 1.3 once the bone has risen to 1.2. The sum is not divided
  // by the total weight, so the weights must add up to one.
  Vector3 out{};
  for (int k = 0; k < 4; ++k) {
    const float w = m.boneWeights[i][k];
    if (w <= 0) continue;
    const int b = m.boneIndices[i][k];
    const Node bone(d.bones[b]);
    // The conjugate undoes a rotation only for a unit quaternion, so the bind rotations have to be
    // normalised.
    const Vector3 local = m.bindRotations[b].conjugate() * (m.positions[i] - m.bindPositions[b]);
    out += (bone.rotation() * local + bone.position()) * w;
  }
  return out;
}

// Puts a clip's pose at time t on the figure's bones, as its animator would.
void pose(Node figure, const ClipRef& clip, float t) {
  for (const BoneTrack& track : clip->tracks) {
    Node bone = findBelow(figure, track.bone);
    // Takes the last key that is not later than t, without blending. With keys at 0, 0.5 and 1, a
    // time of 0.7 gives the key at 0.5, and a time before the first key gives the first.
    auto pick = [t](const auto& keys) {
      size_t k = 0;
      while (k + 1 < keys.size() && keys[k + 1].time <= t) ++k;
      return keys[k];
    };
    // A track may carry only rotations or only positions. The check also guards pick(), which
    // would read past the end of an empty list.
    if (!track.rotations.empty()) bone.setLocalRotation(pick(track.rotations).rotation);
    if (!track.positions.empty()) bone.setLocalPosition(pick(track.positions).position);
  }
}

TEST(FigureBodies, BothFiguresKeepEveryIndexTheDriverFindsThemBy) {
  test::TestApp t(test::testConfig(), false);
  for (const char* name : {"default_0", "default_0b"}) {
    SCOPED_TRACE(name);
    Node figure = t.platform().scene.find(name);
    ASSERT_TRUE(figure);
    const Node hips = below(figure, {0, 0, 0});
    // The spine comes after the marker and both thighs among the hips' children, and Spine2 is the
    // third child of Spine1. These numbers are the contract under test.
    const Node spine = hips.child(3), spine1 = spine.child(0), spine2 = spine1.child(2),
               head = spine2.child(0);
    const std::pair<Node, const char*> expected[] = {
        {hips, "Hips"},
        {hips.child(1), "LeftUpLeg"},
        {hips.child(2), "RightUpLeg"},
        {spine, "Spine"},
        {spine1, "Spine1"},
        {spine2, "Spine2"},
        {head, "Head"},
        {head.child(0), "Hair"},
        {head.child(1), "LeftEye"},
        {head.child(2), "RightEye"},
        {below(hips, {1, 0}), "LeftLeg"},
        {below(hips, {1, 0, 0, 0}), "LeftToeBase"},
        {below(hips, {2, 0}), "RightLeg"},
        {below(hips, {2, 0, 0, 0}), "RightToeBase"},
    };
    for (const auto& [node, boneName] : expected) EXPECT_EQ(node.name(), boneName);
    EXPECT_TRUE(hips.child(0).drawable()) << "the built-in chakra marker";
    for (int i = 0; i < 8; ++i) {
      // The figure's eight meshes are its children 2 to 9, in the order of kFigureMeshes.
      Node mesh = figure.child(2 + i);
      EXPECT_EQ(mesh.name(), kFigureMeshes[i]);
      const DrawableData* d = mesh.drawable().data();
      ASSERT_NE(d, nullptr);
      const MeshData* m = t.platform().scene.mesh(d->mesh);
      ASSERT_NE(m, nullptr) << mesh.name();
      EXPECT_GT(m->positions.size(), 300u) << mesh.name();
      EXPECT_LT(m->positions.size(), 6000u) << mesh.name() << ": a few thousand vertices at most";
    }
    for (int eye = 1; eye <= 2; ++eye) {
      const DrawableData* d = head.child(eye).drawable().data();
      ASSERT_NE(d, nullptr);
      EXPECT_TRUE(d->bones.empty()) << "the eyes are rigid, turned by the driver";
      EXPECT_NE(t.platform().scene.mesh(d->mesh), nullptr);
    }
  }
}

TEST(FigureBodies, EveryVertexHasAtMostFourWeightsSummingToOne) {
  Platform p;
  Node figure = buildFigureRig(p, "figure", {-0.4f, 0, 0});
  FigureBodyMeshes made = makeFigureBodyMeshes(figure);
  ASSERT_FALSE(made.bones.empty());
  std::vector<const MeshData*> meshes;
  // These pointers lead into made, so it must outlive the list and its meshes must not be moved
  // meanwhile.
  for (const MeshData& m : made.meshes) meshes.push_back(&m);
  meshes.push_back(&made.hair);
  for (const MeshData* m : meshes) {
    SCOPED_TRACE(m->name);
    ASSERT_FALSE(m->positions.empty());
    ASSERT_EQ(m->boneWeights.size(), m->positions.size());
    ASSERT_EQ(m->boneIndices.size(), m->positions.size());
    ASSERT_EQ(m->normals.size(), m->positions.size());
    // A bone index is used for the bone list and for both bind arrays alike, so all three need the
    // same length.
    EXPECT_EQ(m->bindPositions.size(), made.bones.size());
    EXPECT_EQ(m->bindRotations.size(), made.bones.size());
    EXPECT_EQ(m->indices.size() % 3, 0u);
    for (unsigned i : m->indices) ASSERT_LT(i, m->positions.size());
    for (size_t v = 0; v < m->positions.size(); ++v) {
      float sum = 0;
      for (int k = 0; k < 4; ++k) {
        ASSERT_GE(m->boneWeights[v][k], 0.0f);
        // Slots of zero weight are held to the same range, so code that reads all four without
        // looking at the weight stays within the bone list.
        ASSERT_GE(m->boneIndices[v][k], 0);
        ASSERT_LT(m->boneIndices[v][k], static_cast<int>(made.bones.size()));
        sum += m->boneWeights[v][k];
      }
      ASSERT_NEAR(sum, 1.0f, 1e-5f) << "vertex " << v;
      ASSERT_NEAR(m->normals[v].length(), 1.0f, 1e-3f) << "vertex " << v;
    }
  }
}

TEST(FigureBodies, EveryMeshWindsOutwardsTheOneWayTheRendererCullsBy) {
  // The renderer skips the faces turned away from the camera on a mesh whose triangles all wind the
  // same way about their normals; a fold that winds the other way shows as a hole there.
  Platform p;
  Node figure = buildFigureRig(p, "figure");
  const FigureBodyMeshes made = makeFigureBodyMeshes(figure);
  std::vector<MeshData> meshes(made.meshes.begin(), made.meshes.end());
  meshes.insert(meshes.end(), {made.hair, made.eye, makeSeatMesh(), makeBoxMesh()});
  for (const MeshData& m : meshes) {
    SCOPED_TRACE(m.name);
    int against = 0;
    for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
      const Vector3 a = m.positions[m.indices[t]], b = m.positions[m.indices[t + 1]],
                    c = m.positions[m.indices[t + 2]];
      const Vector3 n = m.normals[m.indices[t]] + m.normals[m.indices[t + 1]] + m.normals[m.indices[t + 2]];
      // The cross product gives the side the triangle winds towards, compared with the sum of its
      // corner normals. A triangle without area gives zero and counts as a failure too.
      if (Vector3::dot(Vector3::cross(b - a, c - a), n) <= 0) ++against;
    }
    EXPECT_EQ(against, 0);
    // Outwards: the surface's normals point away from its middle on the whole.
    Vector3 mid{};
    for (const Vector3& v : m.positions) mid += v / static_cast<float>(m.positions.size());
    // A mesh turned inside out, normals and winding together, would pass the count above. Summing
    // how far each normal points away from the middle catches that.
    float outwards = 0;
    for (size_t v = 0; v < m.positions.size(); ++v)
      outwards += Vector3::dot(m.normals[v], m.positions[v] - mid);
    EXPECT_GT(outwards, 0);
  }
}

TEST(FigureBodies, BendingTheJointsStretchesNoEdgeApart) {
  // Knees, hips and elbows fold deepest sitting cross-legged, on all fours and with the hands
  // joined above the head; a vertex weighted to the wrong bone would tear its edges open there.
  Platform p;
  Node figure = buildFigureRig(p, "figure");
  buildFigureBodies(p.scene, figure);
  for (const char* clipName : {"sit", "yogaHandsKnees", "sitMudra7", "yogaTreeL", "lie", "qgPickUpBall"}) {
    SCOPED_TRACE(clipName);
    const ClipRef clip = figureClip(clipName);
    ASSERT_TRUE(clip);
    // One figure goes through all the clips, and pose() touches only bones that have a track. A
    // bone the clip leaves out keeps its pose from the clip before.
    pose(figure, clip, clip->length);
    for (int i = 0; i < 8; ++i) {
      const DrawableData& d = *figure.child(2 + i).drawable().data();
      const MeshData& m = *p.scene.mesh(d.mesh);
      std::vector<Vector3> now(m.positions.size());
      for (size_t v = 0; v < now.size(); ++v) now[v] = skinned(m, d, v);
      float worst = 0;
      for (size_t t = 0; t < m.indices.size(); t += 3)
        for (int e = 0; e < 3; ++e) {
          // The remainder closes the triangle, giving the edges 0-1, 1-2 and 2-0.
          const unsigned a = m.indices[t + e], b = m.indices[t + (e + 1) % 3];
          const float rest = Vector3::distance(m.positions[a], m.positions[b]);
          const float bent = Vector3::distance(now[a], now[b]);
          // Edges of almost no length are kept out of the ratio, where the division would blow up.
          // The limit below still covers them through its fixed 0.01: an edge of 0.02 may reach
          // 0.08, one of zero length 0.01.
          if (rest > 1e-4f) worst = std::max(worst, bent / rest);
          ASSERT_LT(bent, rest * 3.5f + 0.01f) << m.name << " edge " << a << "-" << b;
        }
      EXPECT_GT(worst, 0.0f);
    }
  }
}

TEST(FigureBodies, TheMaleAndFemaleBodiesDiffer) {
  Platform p;
  Node figure = buildFigureRig(p, "figure");
  FigureBodyMeshes made = makeFigureBodyMeshes(figure);
  // Gives half the width, the farthest vertex from x = 0 within 0.01 of the height, so it suits
  // only a figure centred on x = 0. A height with no vertices gives 0.
  auto widthAt = [](const MeshData& m, float y) {
    float w = 0;
    for (const Vector3& v : m.positions)
      if (std::fabs(v.y - y) < 0.01f) w = std::max(w, std::fabs(v.x));
    return w;
  };
  // Measures only a strip 0.02 either side of the middle, so that arms or the sides of the chest
  // do not count as depth.
  auto depthAt = [](const MeshData& m, float y) {
    float front = -1, back = 1;
    for (const Vector3& v : m.positions)
      if (std::fabs(v.y - y) < 0.012f && std::fabs(v.x) < 0.02f)
        front = std::max(front, v.z), back = std::min(back, v.z);
    return front - back;
  };
  // Each female part stands four places after its male counterpart, in the meshes and in the
  // colours.
  const MeshData &malePants = made.meshes[1], &femalePants = made.meshes[5];
  const MeshData &maleShirt = made.meshes[2], &femaleShirt = made.meshes[6];
  EXPECT_GT(widthAt(femalePants, 0.91f), widthAt(malePants, 0.91f)) << "her hips are wider";
  EXPECT_LT(depthAt(femaleShirt, 1.09f), depthAt(maleShirt, 1.09f) - 0.02f) << "her waist is slimmer";
  EXPECT_LT(widthAt(femaleShirt, 1.38f), widthAt(maleShirt, 1.38f)) << "his shoulders are broader";
  EXPECT_NE(made.colours[2], made.colours[6]);
  EXPECT_NE(made.colours[1], made.colours[5]);
  // Her hair is long: it reaches below the nape, his stays on the head.
  float hairLow = 10;
  for (const Vector3& v : made.hair.positions) hairLow = std::min(hairLow, v.y);
  EXPECT_LT(hairLow, 1.4f);
}

TEST(FigureBodies, TheRestingFigureStandsOnTheGroundAndReachesItsHeight) {
  Platform p;
  Node figure = buildFigureRig(p, "figure");
  FigureBodyMeshes made = makeFigureBodyMeshes(figure);
  // Ground height is computed from the rig, so the shoes, the total height and the sole points are
  // all held to one level.
  const float ground = restGroundHeight(figure);
  float low = 10, high = -10;
  for (const Vector3& v : made.meshes[3].positions) low = std::min(low, v.y);  // the shoes
  for (const MeshData* m : {&made.meshes[0], &made.meshes[7]})
    for (const Vector3& v : m->positions) high = std::max(high, v.y);
  EXPECT_NEAR(low, ground, 0.005f);
  EXPECT_NEAR(high - ground, 1.8f, 0.04f);
  for (const SolePoint& s : solePoints(figure))
    EXPECT_NEAR((s.bone.position() + s.bone.rotation() * s.offset).y, ground, 1e-4f);
}

TEST(FigureBodies, TheCushionMeetsTheSeatedHipsAndItsMatLiesOnTheGround) {
  Platform p;
  Node figure = buildFigureRig(p, "figure");
  const float ground = restGroundHeight(figure);
  const ClipRef sit = figureClip("sit");
  ASSERT_TRUE(sit);
  pose(figure, sit, 0);
  const Node hips = below(figure, {0, 0, 0});
  const float hipsY = hips.position().y;
  const MeshData seat = makeSeatMesh();
  float top = -10, bottom = 10, left = 10, right = -10, back = 10, front = -10;
  for (const Vector3& v : seat.positions) {
    top = std::max(top, v.y), bottom = std::min(bottom, v.y);
    left = std::min(left, v.x), right = std::max(right, v.x);
    back = std::min(back, v.z), front = std::max(front, v.z);
  }
  // The seat driver stands the cushion's node 0.91 below the hips, under them.
  const float nodeY = hipsY - SeatGeometry::nodeBelowHips;
  // The hips' height cancels out here: the cushion's top must equal nodeBelowHips less
  // hipsAboveSeat. It does not cancel in the next check, which ties the seated pose to the ground.
  EXPECT_NEAR(nodeY + top, hipsY - SeatGeometry::hipsAboveSeat, 0.005f);
  EXPECT_NEAR(nodeY + bottom, ground, 0.005f);
  // Two figures sit 0.8 apart: their mats leave a gap, and each mat carries its figure's knees.
  EXPECT_LT(right - left, 0.77f);
  const Vector3 at = hips.position();
  for (const char* knee : {"LeftLeg", "RightLeg"}) {
    // Taking off the hips' x and z brings the knee into the cushion's own space, as the cushion
    // stands under the hips. Height is not compared, so y stays as it is.
    const Vector3 k = findBelow(figure, knee).position() - Vector3{at.x, 0, at.z};
    EXPECT_GT(k.x, left) << knee;
    EXPECT_LT(k.x, right) << knee;
    EXPECT_GT(k.z, back) << knee;
    EXPECT_LT(k.z, front) << knee;
  }
}

}  // namespace
}  // namespace cr

// The room the scene builds: the shells enclose the camera's circle, every triangle faces along its
// normal, the head-mounted-display room has all its pieces, and the eight skies carry one tint each.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "components/AppConfig.h"
#include "support/TestApp.h"

namespace cr {
namespace {

// The nearest a face plane of the mesh comes to the mesh's origin.
float nearestWall(const MeshData& m) {
  float nearest = 1e9f;
  for (std::size_t i = 0; i < m.indices.size(); i += 3)
    nearest = std::min(nearest, std::fabs(Vector3::dot(m.normals[m.indices[i]], m.positions[m.indices[i]])));
  return nearest;
}

void expectTrianglesFaceTheirNormals(const MeshData& m) {
  for (std::size_t i = 0; i < m.indices.size(); i += 3) {
    const Vector3 a = m.positions[m.indices[i]], b = m.positions[m.indices[i + 1]],
                  c = m.positions[m.indices[i + 2]];
    ASSERT_GT(Vector3::dot(Vector3::cross(b - a, c - a), m.normals[m.indices[i]]), 0) << m.name << " " << i;
  }
}

TEST(RoomContent, TheFrontShellsEncloseTheCameraCircleAndAreTranslucent) {
  test::TestApp t;
  Scene& s = t.platform().scene;
  Node front = s.find("roomF");
  ASSERT_EQ(front.childCount(), 7);
  ASSERT_EQ(s.find("room").childCount(), 8);
  const Vector3 centre = front.position();
  const float rig = Vector3::distance(s.find("holdCamera").position(), centre);
  for (int i = 0; i < 7; ++i) {
    const DrawableData* d = front.child(i).drawable().data();
    ASSERT_NE(d, nullptr);
    const MeshData* m = s.mesh(d->mesh);
    ASSERT_NE(m, nullptr);
    EXPECT_GT(nearestWall(*m), rig + 3) << m->name;  // room to turn and to breathe round the camera
    EXPECT_EQ(d->material.colour.a, 0.35f);
    expectTrianglesFaceTheirNormals(*m);
  }
  expectTrianglesFaceTheirNormals(*s.mesh(s.find("CubeGround").drawable().data()->mesh));
}

TEST(RoomContent, TheHeadsetRoomHasAllFourteenPieces) {
  AppConfig c = test::testConfig();
  c.hmd = true;
  test::TestApp t(c);
  for (const char* name : {"roomF", "roomB", "roomL", "roomR", "roomU", "roomD", "roomFLU", "roomFRU",
                           "roomFLD", "roomFRD", "roomBLU", "roomBRU", "roomBLD", "roomBRD"}) {
    Node n = t.platform().scene.find(name);
    ASSERT_EQ(n.childCount(), 7) << name;
    for (int i = 0; i < 7; ++i) EXPECT_TRUE(n.child(i).drawable().valid()) << name;
  }
}

TEST(RoomContent, EachSkyHasOneTintPropertyAndItsOwnLook) {
  test::TestApp t;
  std::set<std::string> looks;
  int tints = 0, skyTints = 0;
  for (int i = 1; i <= 8; ++i) {
    const SkyMaterial* m = t.platform().resources.skyMaterial("0" + std::to_string(i));
    ASSERT_NE(m, nullptr);
    looks.insert(m->look);
    const bool tint = m->hasColour("_Tint"), skyTint = m->hasColour("_SkyTint");
    EXPECT_NE(tint, skyTint) << m->name;
    EXPECT_EQ(m->tintProperty, tint ? TintProperty::Tint : TintProperty::SkyTint);
    tints += tint;
    skyTints += skyTint;
  }
  EXPECT_EQ(looks.size(), 8u);
  EXPECT_GT(tints, 0);
  EXPECT_GT(skyTints, 0);
}

}  // namespace
}  // namespace cr

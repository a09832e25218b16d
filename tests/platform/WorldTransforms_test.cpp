// The scene's world-transform cache holds the frame as it ends: after the components and the
// animators have moved things, every active node's cached transform agrees with its live one.
#include <gtest/gtest.h>

#include "figures/ActivityPanelButton.h"
#include "support/TestApp.h"

namespace cr {
namespace {

void expectCacheMatchesLiveTransforms(const Scene& scene) {
  ASSERT_EQ(scene.worldTransforms().size(), scene.nodes().size());
  for (const auto& d : scene.nodes()) {
    const Node n(d.get());
    const WorldTransform& w = scene.worldTransform(n);
    EXPECT_EQ(w.active, n.activeInHierarchy()) << n.name();
    if (!w.active) continue;  // not drawn or hit: its transform is not kept current
    const Vector3 live = n.position(), cached = w.matrix.transformPoint({});
    const float tolerance = 1e-4f * (1 + live.length());
    EXPECT_NEAR(cached.x, live.x, tolerance) << n.name();
    EXPECT_NEAR(cached.y, live.y, tolerance) << n.name();
    EXPECT_NEAR(cached.z, live.z, tolerance) << n.name();
    // The rotation and scale: where the node's scaled forward axis points.
    const Vector3 forward = n.rotation().normalized() * Vector3::scale(n.lossyScale(), {0, 0, 1});
    const Vector3 cachedForward = w.matrix.transformVector({0, 0, 1});
    EXPECT_NEAR(Vector3::distance(forward, cachedForward), 0, 1e-4f * (1 + forward.length())) << n.name();
    EXPECT_EQ(w.scale, n.lossyScale()) << n.name();
  }
}

TEST(WorldTransforms, CacheHoldsTheFrameAfterComponentsAndAnimators) {
  test::TestApp t;
  EXPECT_TRUE(t->platform.scene.worldTransforms().empty());  // nothing cached before a frame
  // Into the cycle: the camera turns, the figures breathe, panels open and close.
  t.run(20.0);
  expectCacheMatchesLiveTransforms(t->platform.scene);
  // The figures moving through tai chi: their bones are posed by the animators.
  t->activityButton.pushButton();
  ASSERT_TRUE(t.press("BtnTaiChi"));
  t.run(3.0);
  expectCacheMatchesLiveTransforms(t->platform.scene);
}

TEST(WorldTransforms, AnEmptyHandleOrANodeMadeAfterTheFrameHasTheIdentity) {
  test::TestApp t;
  t.frames(1);
  Scene& scene = t->platform.scene;
  const Node late = scene.create("madeAfterTheFrame");
  late.setLocalPosition({1, 2, 3});
  for (Node n : {Node{}, late}) {
    const WorldTransform& w = scene.worldTransform(n);
    EXPECT_EQ(w.matrix.transformPoint({}), Vector3{});
    EXPECT_FALSE(w.active);
  }
  t.frames(1);
  EXPECT_EQ(scene.worldTransform(late).matrix.transformPoint({}), (Vector3{1, 2, 3}));
}

}  // namespace
}  // namespace cr

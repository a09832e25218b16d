/*
 * Checks the basic platform services one by one: frame time, random ranges, rotations, the scene,
 * the trace and resource loading. Each test builds its own objects, so no state passes between
 * them. The scene tests create nodes first, attach controls to them and then work through the node
 * handles, including empty ones. The last test reads a generated audio asset and is skipped when
 * that is absent.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/Platform.h"

namespace cr {

TEST(Time, FrameTimeIsCappedAndScaled) {
  Time t;
  t.beginFrame(1.0f);
  EXPECT_FLOAT_EQ(t.unscaledDeltaTime(), kMaxFrameTimeSeconds);
  // A time scale of 0 stops deltaTime, while the unscaled time still follows the real frame.
  t.setTimeScale(0);
  t.beginFrame(0.1f);
  EXPECT_EQ(t.deltaTime(), 0.0f);
  EXPECT_FLOAT_EQ(t.unscaledDeltaTime(), 0.1f);
  // A frame time that is not a number counts as zero length, but the frame itself is still
  // counted, which makes 3.
  t.beginFrame(std::nanf(""));
  EXPECT_EQ(t.unscaledDeltaTime(), 0.0f);
  EXPECT_EQ(t.frameCount(), 3);
}

TEST(Random, IntegerRangesAreHalfOpen) {
  Random r;
  r.seed(7);
  bool sawLow = false, sawHigh = false;
  for (int i = 0; i < 2000; ++i) {
    int v = r.range(1, 8);
    ASSERT_GE(v, 1);
    ASSERT_LT(v, 8);
    sawLow |= v == 1;
    sawHigh |= v == 7;
  }
  EXPECT_TRUE(sawLow && sawHigh);
  // An empty range gives back its lower bound.
  EXPECT_EQ(r.range(5, 5), 5);
}

TEST(Quaternion, PositiveTurnAboutYTakesForwardToRight) {
  Vector3 v = Quaternion::euler(0, 90, 0) * Vector3{0, 0, 1};
  EXPECT_NEAR(v.x, 1, 1e-6);
  EXPECT_NEAR(v.z, 0, 1e-6);
  // At an x turn of -90 degrees several sets of Euler angles describe the same rotation, so the
  // angles may come back different. The test therefore compares what both rotations do to a
  // vector.
  Vector3 e = Quaternion::euler(-90, 0, 30).eulerAngles();
  Quaternion back = Quaternion::euler(e);
  Vector3 a = back * Vector3{0.3f, 0.5f, 0.7f}, b = Quaternion::euler(-90, 0, 30) * Vector3{0.3f, 0.5f, 0.7f};
  EXPECT_NEAR(a.x, b.x, 1e-4);
  EXPECT_NEAR(a.y, b.y, 1e-4);
  EXPECT_NEAR(a.z, b.z, 1e-4);
}

TEST(Scene, WorldTransformsFollowParents) {
  Scene s;
  Node a = s.create("a");
  Node b = s.create("b", a);
  a.setLocalPosition({1, 0, 0});
  a.setLocalRotation(Quaternion::euler(0, 90, 0));
  a.setLocalScale({2, 2, 2});
  b.setLocalPosition({0, 0, 1});
  // The parent applies scale, then rotation, then position: (0,0,1) becomes (0,0,2), turns to
  // (2,0,0) and moves to (3,0,0).
  Vector3 p = b.position();
  EXPECT_NEAR(p.x, 3, 1e-5);
  EXPECT_NEAR(p.z, 0, 1e-5);
  b.setPosition({1, 5, 0});
  EXPECT_NEAR(b.position().y, 5, 1e-5);
  // The parent's turn about y leaves height alone, so only its scale is undone: 5 / 2 = 2.5.
  EXPECT_NEAR(b.localPosition().y, 2.5, 1e-5);
}

TEST(Scene, EmptyHandlesDoNothing) {
  Scene s;
  // A failed find gives an empty handle, and the calls chained on it must be harmless, so callers
  // need not check first.
  Node missing = s.find("nothing");
  EXPECT_FALSE(missing);
  missing.setActive(false);
  missing.setPosition({1, 2, 3});
  missing.drawable().setColour({1, 0, 0, 1});
  missing.button().click();
  missing.dropdown().setValue(3);
  missing.audio().playOneShot(nullptr);
  EXPECT_EQ(missing.child(3).name(), "");
  EXPECT_FALSE(missing.activeInHierarchy());
  EXPECT_EQ(missing.position(), Vector3{});
  EXPECT_EQ(s.create("x").child(0).data(), nullptr);
}

TEST(Scene, ControlsNotifyOnlyOnChange) {
  Scene s;
  Node n = s.create("dd");
  s.addDropdown(n, {"a", "b", "c"});
  int calls = 0, last = -1;
  n.dropdown().onValueChanged([&](int v) {
    ++calls;
    last = v;
  });
  // The dropdown already stands at 0, so this is no change. Of the three calls only the first move
  // to 2 notifies.
  n.dropdown().setValue(0);
  n.dropdown().setValue(2);
  n.dropdown().setValue(2);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(last, 2);
}

TEST(Scene, GroupWithInteractivityOffHidesControlsFromTheUser) {
  Scene s;
  Node panel = s.create("panel");
  Node btn = s.create("btn", panel);
  s.addButton(btn);
  EXPECT_TRUE(btn.reachable());
  s.addGroup(panel).interactable = false;
  EXPECT_FALSE(btn.reachable());
  // Interactivity is restored first, so that the inactive panel alone accounts for the button
  // being out of reach.
  panel.group().setInteractable(true);
  panel.setActive(false);
  EXPECT_FALSE(btn.reachable());
}

TEST(Trace, EventsAreJsonLinesWithClock) {
  Trace t;
  t.setCapture(true);
  t.setClock(1.5, 2.0, 7);
  t.event("text").str("node", "Text").str("value", "say \"hi\"\n");
  ASSERT_EQ(t.lines().size(), 1u);
  EXPECT_EQ(t.lines()[0], R"({"t":1.5,"u":2,"f":7,"ev":"text","node":"Text","value":"say \"hi\"\n"})");
}

TEST(Resources, MissingFilesAreEmptyAndLoggedOnce) {
  Resources r;
  r.setRoot("/nonexistent-folder");
  int logged = 0;
  r.setLog([&](const std::string&) { ++logged; });
  // The miss is remembered, so asking again logs nothing. Sprites and clips are remembered apart,
  // even under the same name.
  EXPECT_EQ(r.sprite("c1"), nullptr);
  EXPECT_EQ(r.sprite("c1"), nullptr);
  EXPECT_EQ(r.clip("c1"), nullptr);
  EXPECT_EQ(logged, 2);  // once for the sprite, once for the clip
}

}  // namespace cr

namespace cr {

TEST(Resources, ClipsKnowTheirLengthAtOnceAndDecodeOnFirstUse) {
  const std::string path = std::string(CHAKRA_ASSETS_DIR) + "/audio/bowl1.flac";
  AudioClip c = Resources::loadWav(path, "bowl1");
  if (!c) GTEST_SKIP() << "no generated assets";
  EXPECT_GT(c->length(), 5.0f);
  EXPECT_TRUE(c->samples.empty());  // nothing decoded yet
  const auto& pcm = c->pcm();
  EXPECT_EQ(static_cast<long long>(pcm.size()), c->frames * c->channels);
  // The same address shows that the second call returns the stored buffer and not a fresh decode.
  EXPECT_EQ(&c->pcm(), &pcm);  // decoded once
}

}  // namespace cr

// The picture's framing: whatever the posture, the centre the camera rig is raised to and the number
// of figures, every vertex of every figure shown lands inside the picture, between the caption band
// and the toolbar, and the figures are not lost small in it. The camera rig itself is not moved.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/Framing.h"
#include "support/TestApp.h"

namespace cr {
namespace {

constexpr float kAspect = 16.0f / 9.0f;

struct Seen {
  float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;  // normalised device units
  int vertices = 0;
};

// Every vertex of the figures' shown meshes, skinned as the renderer does, through the framed lens.
Seen project(Scene& scene) {
  const Node cam = scene.mainCamera;
  const Vector3 camPos = cam.position();
  const Quaternion camRot = cam.rotation();
  const Lens lens = framedLens(figureExtent(scene, camPos, camRot), cam.camera()->fieldOfView, kAspect);
  const float half = std::tan(0.5f * lens.fovY * kDegToRad);
  const Quaternion toView = camRot.normalized().conjugate();
  Seen s;
  for (const auto& n : scene.nodes()) {
    const DrawableData* d = n->drawable.get();
    if (!d || !d->visible || d->bones.size() < 10 || !Node(n.get()).activeInHierarchy()) continue;
    const MeshData& m = *scene.mesh(d->mesh);
    for (size_t i = 0; i < m.positions.size(); ++i) {
      Vector3 w{};
      for (int k = 0; k < 4; ++k) {
        const float wt = m.boneWeights[i][k];
        if (wt <= 0) continue;
        const int b = m.boneIndices[i][k];
        const Node bone(d->bones[b]);
        w += (bone.rotation() * (m.bindRotations[b].conjugate() * (m.positions[i] - m.bindPositions[b])) +
              bone.position()) *
             wt;
      }
      const Vector3 v = toView * (w - camPos);
      if (v.length() > 60) continue;  // a figure parked out of sight
      const float x = v.x / v.z / (half * kAspect) + lens.shift.x, y = v.y / v.z / half + lens.shift.y;
      s.left = std::min(s.left, x), s.right = std::max(s.right, x);
      s.bottom = std::min(s.bottom, y), s.top = std::max(s.top, y);
      ++s.vertices;
    }
  }
  return s;
}

// The start page left, a centre chosen and its information panel stepped through.
void intoCentre(test::TestApp& t, int centre) {
  t.frames(10);
  ASSERT_TRUE(t.press("BtnStart"));
  t.run(2);
  ASSERT_TRUE(t.press("btnC" + std::to_string(centre)));
  t.run(3);
  t.press("BtnNext");
  t.run(2);
  t.press("BtnNext");
  t.run(2);
}

void activity(test::TestApp& t, const char* button, double seconds) {
  ASSERT_TRUE(t.press("BtnAct"));
  t.run(0.5);
  ASSERT_TRUE(t.press(button));
  t.run(seconds);
}

// An activity, then the Sit / Stand button pressed `presses` times, five seconds apart.
void sitStand(test::TestApp& t, const char* button, int presses) {
  activity(t, button, 4);
  for (int i = 0; i < presses; ++i) {
    ASSERT_TRUE(t.press("BtnSit"));
    t.run(5);
  }
  t.run(3);
}

TEST(Framing, EveryPostureIsSeenWholeAboveTheCaptions) {
  using Step = std::function<void(test::TestApp&)>;
  const struct {
    const char* what;
    int centre;
    Step then;
  } cases[] = {
      {"seated at the root", 1, [](test::TestApp& t) { t.run(4); }},
      {"seated at the crown", 7, [](test::TestApp& t) { t.run(4); }},
      {"standing at the crown", 7, [](test::TestApp& t) { activity(t, "BtnStand", 5); }},
      {"yoga, tree", 4, [](test::TestApp& t) { activity(t, "BtnYoga", 8); }},
      {"yoga, warrior", 4, [](test::TestApp& t) { activity(t, "BtnYoga", 21); }},
      {"yoga, on all fours", 1, [](test::TestApp& t) { activity(t, "BtnYoga", 34); }},
      {"tai chi", 4, [](test::TestApp& t) { activity(t, "BtnTaiChi", 8); }},
      {"qi gong", 4, [](test::TestApp& t) { activity(t, "BtnQiGong", 10); }},
      {"walking", 6, [](test::TestApp& t) { activity(t, "BtnWalk", 5); }},
      {"Sit / Stand into standing", 1, [](test::TestApp& t) { sitStand(t, "BtnActSit", 1); }},
      {"Sit / Stand into lying", 4, [](test::TestApp& t) { sitStand(t, "BtnActSit", 2); }},
      {"walking, then lying with the low tilted view", 2,
       [](test::TestApp& t) { sitStand(t, "BtnWalk", 1); }},
      {"two figures seated", 7,
       [](test::TestApp& t) {
         t.press("BtnPerson");
         t.press("BtnPerson");
         t.run(3);
       }},
      {"two figures in the warrior", 4,
       [](test::TestApp& t) {
         t.press("BtnPerson");
         t.press("BtnPerson");
         activity(t, "BtnYoga", 21);
       }},
  };
  const float bottom = 2 * FrameBand::bottom - 1, top = 2 * FrameBand::top - 1;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    test::TestApp t;
    intoCentre(t, c.centre);
    c.then(t);
    const Seen s = project(t.platform().scene);
    ASSERT_GT(s.vertices, 1000);
    EXPECT_GE(s.bottom, bottom - 0.01f) << "under the captions";
    EXPECT_LE(s.top, top + 0.01f) << "under the toolbar or cut off at the top";
    EXPECT_GE(s.left, -1.0f);
    EXPECT_LE(s.right, 1.0f);
    // Large enough to read: a third of the band's height or two fifths of the picture's width.
    EXPECT_TRUE(s.top - s.bottom > (top - bottom) / 3 || s.right - s.left > 0.8f)
        << "height " << s.top - s.bottom << ", width " << s.right - s.left;
  }
}

TEST(Framing, WithNoFigureShownTheSceneCameraIsKept) {
  test::TestApp t;
  intoCentre(t, 4);
  for (int i = 0; i < 3; ++i) t.press("BtnPerson");  // to "No Figure"
  t.run(1);
  const Node cam = t.platform().scene.mainCamera;
  const FigureExtent e = figureExtent(t.platform().scene, cam.position(), cam.rotation());
  EXPECT_TRUE(e.empty);
  const Lens lens = framedLens(e, 45, kAspect);
  EXPECT_EQ(lens.fovY, 45);
  EXPECT_EQ(lens.shift, (Vector2{0, 0}));
}

// Two figures side by side seen from the camera (tangent units), framed beside a card: where the
// strip beside the card can hold them they lie within it and still between the captions and the
// toolbar; a card that misses them, or one that leaves too narrow a strip, changes nothing.
TEST(Framing, FiguresGiveWayToACardOverThemWhereTheStripBesideItHoldsThem) {
  const FigureExtent two{false, -0.55f, 0.55f, -0.45f, 0.30f};
  const Lens whole = framedLens(two, 45, kAspect);
  struct Case {
    const char* name;
    PictureArea card;
    float roomLeft, roomRight;  // the strip they should lie in; equal: the lens is the whole one
  } cases[] = {
      {"a card at the right, over them", {0.62f, 0.98f, 0.2f, 0.95f}, 0, 0.62f},
      {"a card at the left, over them", {0.02f, 0.40f, 0.2f, 0.95f}, 0.40f, 1},
      {"a card above them", {0.30f, 0.70f, 0.90f, 0.99f}, 0, 0},
      {"a card too wide to leave a strip", {0.25f, 0.98f, 0.2f, 0.95f}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Lens lens = framedLens(two, 45, kAspect, c.card);
    if (c.roomLeft == c.roomRight) {
      EXPECT_EQ(lens.fovY, whole.fovY);
      EXPECT_EQ(lens.shift, whole.shift);
      continue;
    }
    const float half = std::tan(0.5f * lens.fovY * kDegToRad);
    auto across = [&](float x) { return 0.5f * (x / (half * kAspect) + lens.shift.x + 1); };
    auto up = [&](float y) { return 0.5f * (y / half + lens.shift.y + 1); };
    EXPECT_GE(across(two.left), c.roomLeft);
    EXPECT_LE(across(two.right), c.roomRight);
    EXPECT_GE(up(two.bottom), FrameBand::bottom);
    EXPECT_LE(up(two.top), FrameBand::top);
  }
}

}  // namespace
}  // namespace cr

// A figure's own limbs over every clip: no hand covers the face (seen from in front, where the
// camera is, or along its own gaze when lying), and in the tree pose the raised foot rests against
// the standing leg.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "scene/FigureBodies.h"
#include "scene/FigureClips.h"
#include "scene/FigureRig.h"
#include "support/FigureClipNames.h"

namespace cr {
namespace {

struct Figure {
  Platform p;
  Node figure = buildFigureRig(p, "figure");
  Animator& anim = p.scene.addAnimator(figure);
  Node bone(std::string_view name) const { return findBelow(figure, name); }
  void play(std::string_view clip) {
    anim.addState(clip, figureClip(clip));
    anim.update(0);
  }
};

// Steps through the clip (at most its first 12 s) ten times a second, calling `check(t)`.
template <class F>
void overClip(Figure& f, const std::string& clip, F check) {
  f.play(clip);
  const float seconds = std::min(figureClip(clip)->length, 12.0f);
  for (float t = 0; t <= seconds + 1e-4f; t += 0.1f) {
    check(t);
    f.anim.update(0.1f);
  }
}

TEST(FigureLimbs, NoHandCoversTheFaceInAnyClip) {
  for (const std::string& clip : test::everyFigureClip()) {
    SCOPED_TRACE(clip);
    ASSERT_TRUE(figureClip(clip));
    // Upright, the face is seen from in front of the figure (+z), where the camera is; lying down,
    // the face looks up and is judged along its own gaze, so nothing rests over it as the figure
    // lies back and lies.
    const bool lying = clip.starts_with("lie");
    Figure f;
    const Node leftEye = f.bone("LeftEye"), rightEye = f.bone("RightEye"), head = f.bone("Head");
    float worst = 1e9f;
    std::string where;
    overClip(f, clip, [&](float t) {
      // The face: about the eyes and down to the mouth, as a disc seen from in front.
      const Vector3 face = (leftEye.position() + rightEye.position()) * 0.5f + head.rotation() * Vector3{0, -0.03f, 0};
      const Vector3 across = lying ? head.rotation() * Vector3{1, 0, 0} : Vector3{1, 0, 0};
      const Vector3 up = lying ? head.rotation() * Vector3{0, 1, 0} : Vector3{0, 1, 0};
      const Vector3 ahead = lying ? head.rotation() * Vector3{0, 0, 1} : Vector3{0, 0, 1};
      for (const char* side : {"Left", "Right"}) {
        const Vector3 wrist = f.bone(std::string(side) + "Hand").position();
        const Vector3 tip = f.bone(std::string(side) + "HandEnd").position();
        for (int k = 0; k <= 4; ++k) {
          const Vector3 at = wrist + (tip - wrist) * (k / 4.0f) - face;
          if (Vector3::dot(at, ahead) < -0.03f) continue;  // behind the face: it cannot cover it
          const float dx = Vector3::dot(at, across), dy = Vector3::dot(at, up) * 0.8f;
          const float apart = std::sqrt(dx * dx + dy * dy);
          if (apart < worst) worst = apart, where = std::string(side) + " hand at " + std::to_string(t) + " s";
        }
      }
    });
    EXPECT_GT(worst, 0.12f) << where;
  }
}

TEST(FigureLimbs, TheTreePosesRaisedFootRestsAgainstTheStandingLeg) {
  for (const auto& [clip, raised, standing] :
       {std::tuple{"yogaTreeL", "Right", "Left"}, std::tuple{"yogaTreeR", "Left", "Right"}}) {
    SCOPED_TRACE(clip);
    Figure f;
    f.play(clip);
    f.anim.update(figureClip(clip)->length);
    const Vector3 ankle = f.bone(std::string(raised) + "Foot").position();
    const Vector3 hip = f.bone(std::string(standing) + "UpLeg").position();
    const Vector3 knee = f.bone(std::string(standing) + "Leg").position();
    // The ankle beside the standing thigh, on its inner side, neither through it nor off it.
    const Vector3 axis = (knee - hip).normalized();
    const Vector3 off = ankle - hip - axis * Vector3::dot(ankle - hip, axis);
    const float along = Vector3::dot(ankle - hip, axis) / (knee - hip).length();
    EXPECT_GT(along, 0.2f);
    EXPECT_LT(along, 1.0f);
    EXPECT_GT(off.length(), 0.09f) << "the foot passes through the standing leg";
    EXPECT_LT(off.length(), 0.16f) << "the foot hangs off the standing leg";
    // Towards the raised leg's side: the sole is on the inside of the standing thigh.
    const float inner = std::string(raised) == "Right" ? 1.0f : -1.0f;
    const float side = f.bone(std::string(raised) + "UpLeg").position().x - hip.x;
    EXPECT_GT(off.x * side * inner * inner, 0) << "the foot is on the outer side";
  }
}

}  // namespace
}  // namespace cr

/*
 * Plays the figures' keyframed clips through an Animator in fixed time steps and measures where
 * the bones end up. Single clips are checked for ground contact, seat height, distinct poses and
 * smooth motion, each in a fresh Rig, so no pose carries over from one clip to the next. The last
 * test runs the whole figure graph on one rig and follows the bones through its changes of
 * activity. Bone positions are compared by place in a list, in the order of kFigureBones.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "scene/FigureBodies.h"
#include "scene/FigureClips.h"
#include "scene/FigureGraph.h"
#include "scene/FigureRig.h"

namespace cr {
namespace {

// One step at 60 frames a second, fixed so that the results do not hang on real time.
constexpr float kFrame = 1.0f / 60.0f;

// A figure's rig with an animator, and forward kinematics read back from its nodes.
struct Rig {
  // The members are initialised in the order written, and later ones use earlier ones: the figure
  // needs the platform, and the animator, soles and ground need the figure. The ground height is
  // therefore taken at rest, before any clip plays.
  Platform p;
  Node figure = buildFigureRig(p, "figure");
  Animator& anim = p.scene.addAnimator(figure);
  std::vector<Node> bones;
  std::vector<SolePoint> soles = solePoints(figure);
  float ground = restGroundHeight(figure);

  Rig() {
    // Keeps bones in step with kFigureBones, which bone() and largestMove rely on to turn a place
    // in the list into a name and back.
    for (std::string_view name : kFigureBones) bones.push_back(find(figure, name));
  }
  static Node find(Node n, std::string_view name) {
    for (int i = 0; i < n.childCount(); ++i) {
      if (n.child(i).name() == name) return n.child(i);
      if (Node d = find(n.child(i), name)) return d;
    }
    return {};
  }
  // The name must be one of kFigureBones, since its place there is used directly as the index into
  // bones.
  Node bone(std::string_view name) const {
    return bones[std::find(kFigureBones.begin(), kFigureBones.end(), name) - kFigureBones.begin()];
  }
  std::vector<Vector3> positions() const {
    std::vector<Vector3> out;
    for (Node b : bones) out.push_back(b.position());
    return out;
  }
  float lowestSole() const {
    float low = 1e9f;
    for (const SolePoint& s : soles)
      low = std::min(low, (s.bone.position() + s.bone.rotation() * s.offset).y);
    return low;
  }
  // Plays one clip alone from its start.
  void play(std::string_view clip) {
    // The zero step that follows advances no time; callers read the bones straight after play()
    // and take them as the clip's first pose.
    anim.addState(clip, figureClip(clip));
    anim.update(0);
  }
};

// Compares the lists bone by bone, so both must be in kFigureBones order, with b at least as long
// as a. If nothing moved, the result is 0 and which is left as it was.
float largestMove(const std::vector<Vector3>& a, const std::vector<Vector3>& b,
                  std::string_view* which = nullptr) {
  float worst = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    const float d = Vector3::distance(a[i], b[i]);
    if (d > worst) {
      worst = d;
      if (which) *which = kFigureBones[i];
    }
  }
  return worst;
}

const char* const kGraphClips[] = {
    "sit",           "sitMudra",       "sitMudraHold",  "stand",      "standUp",
    "bow",           "walk",           "walkBack",      "pray",       "lieDown",
    "lie",           "yogaReady",      "yogaTreeL",     "yogaTreeR",  "yogaWarriorL",
    "yogaWarriorR",  "yogaHandsKnees", "yogaCat",       "yogaCow",    "yogaDownDog",
    "yogaStandUp",   "taiChiReady",    "taiChiChiR",    "taiChiChiL", "taiChiClose",
    "qgReady",       "qgBallSetup",    "qgPickUpBall",  "qgBall",     "qgBallRaise",
    "qgBallNeutral", "qgBallHold",     "qgPutBallDown", "sitDown"};

const char* const kStandingClips[] = {
    "stand",       "walk",          "walkBack",     "pray",         "bow",          "yogaReady",
    "yogaTreeL",   "yogaTreeR",     "yogaWarriorL", "yogaWarriorR", "taiChiReady",  "taiChiChiR",
    "taiChiChiL",  "taiChiClose",   "qgReady",      "qgBallSetup",  "qgPickUpBall", "qgBall",
    "qgBallRaise", "qgBallNeutral", "qgBallHold",   "qgPutBallDown"};

// Gives 19 names: the three plain ones, and a mudra and its hold for each number from 1 to 8.
std::vector<std::string> seatedClips() {
  std::vector<std::string> out{"sit", "sitMudra", "sitMudraHold"};
  for (int i = 1; i <= 8; ++i) {
    out.push_back("sitMudra" + std::to_string(i));
    out.push_back("sitMudraHold" + std::to_string(i));
  }
  return out;
}

TEST(FigureClips, EveryClipTheGraphNamesIsKeyframed) {
  for (const char* name : kGraphClips) {
    const ClipRef c = figureClip(name);
    ASSERT_TRUE(c) << name;
    EXPECT_EQ(c->name, name);
    EXPECT_GT(c->length, 0.5f) << name;
    EXPECT_FALSE(c->tracks.empty()) << name;
  }
  for (const std::string& name : seatedClips()) EXPECT_TRUE(figureClip(name)) << name;
  // An unknown name has to give an empty reference, or the checks above would prove nothing.
  EXPECT_FALSE(figureClip("noSuchClip"));
}

TEST(FigureClips, StandingClipsKeepTheLowestFootOnTheGround) {
  for (const char* name : kStandingClips) {
    SCOPED_TRACE(name);
    Rig r;
    r.play(name);
    // Long clips are cut at 12 seconds, and the extra second runs short ones past their end: a
    // 4-second clip plays for 5, a 30-second one for 13.
    const float seconds = std::min(figureClip(name)->length, 12.0f) + 1;
    for (float t = 0; t < seconds; t += kFrame) {
      r.anim.update(kFrame);
      ASSERT_NEAR(r.lowestSole(), r.ground, 0.02f) << "at " << t << " s";
    }
  }
}

TEST(FigureClips, SeatedClipsPutTheHipsAtSeatHeight) {
  // The heights stack up from the ground: mat, cushion, then the hips' distance above the seat.
  const float seatY = SeatGeometry::matHeight + SeatGeometry::cushionHeight + SeatGeometry::hipsAboveSeat;
  for (const std::string& name : seatedClips()) {
    SCOPED_TRACE(name);
    Rig r;
    r.play(name);
    for (float t = 0; t < figureClip(name)->length; t += 0.1f) {
      r.anim.update(0.1f);
      ASSERT_NEAR(r.bone("Hips").position().y - r.ground, seatY, 0.005f) << "at " << t << " s";
      // Knees and ankles rest on the mat, not in it.
      for (const char* b : {"LeftLeg", "RightLeg", "LeftFoot", "RightFoot"})
        ASSERT_GT(r.bone(b).position().y, r.ground + SeatGeometry::matHeight + 0.03f) << b;
    }
  }
}

TEST(FigureClips, DifferentActivitiesGiveClearlyDifferentPoses) {
  const std::pair<const char*, const char*> pairs[] = {{"sit", "stand"},
                                                       {"stand", "walk"},
                                                       {"walk", "walkBack"},
                                                       {"yogaTreeL", "yogaTreeR"},
                                                       {"yogaWarriorL", "yogaWarriorR"},
                                                       {"yogaCat", "yogaCow"},
                                                       {"taiChiChiR", "taiChiChiL"},
                                                       {"pray", "stand"},
                                                       {"lie", "sit"},
                                                       {"sitMudra1", "sitMudra4"},
                                                       {"sitMudra4", "sitMudra7"},
                                                       {"qgBallNeutral", "qgBallHold"},
                                                       {"yogaHandsKnees", "yogaDownDog"}};
  for (auto [a, b] : pairs) {
    SCOPED_TRACE(std::string(a) + " / " + b);
    // The furthest apart the two come at the same moment of their first seconds.
    Rig ra, rb;
    ra.play(a);
    rb.play(b);
    // Keeps the widest gap over the whole run, so two clips may start alike or cross; one bone
    // clearly apart at one moment is enough.
    float apart = 0;
    for (float t = 0; t < 6; t += 0.05f) {
      ra.anim.update(0.05f);
      rb.anim.update(0.05f);
      apart = std::max(apart, largestMove(ra.positions(), rb.positions()));
    }
    EXPECT_GT(apart, 0.15f);
  }
}

TEST(FigureClips, NoBoneJumpsBetweenFramesWithinAClipOrAcrossItsLoop) {
  for (const char* name : kGraphClips) {
    SCOPED_TRACE(name);
    Rig r;
    r.play(name);
    const ClipRef c = figureClip(name);
    std::vector<Vector3> last = r.positions();
    // A looping clip gets two rounds, so that the step from its end to its start is measured too.
    // One of 4 seconds runs for 8.5 if it loops and 4.5 if not; a looping one of 20 seconds runs
    // for 24.5 and still passes its seam.
    for (float t = 0; t < std::min(c->length, 12.0f) * (c->loop ? 2 : 1) + 0.5f; t += kFrame) {
      r.anim.update(kFrame);
      const std::vector<Vector3> now = r.positions();
      std::string_view which;
      // At 60 frames a second this limit allows a bone just under 3 units a second.
      ASSERT_LT(largestMove(last, now, &which), 0.05f) << which << " at " << t << " s";
      last = now;
    }
  }
}

TEST(FigureClips, TheFigureGraphCrossFadesEveryActivityWithoutAJump) {
  Rig r;
  buildFigureGraph(r.anim);
  // Every activity in turn, each for a few seconds, as the posture choice and the buttons set them.
  const std::pair<int, bool> activities[] = {{8, true},    {14, false}, {13, false}, {12, false}, {9, false},
                                             {11, false},  {10, false}, {21, false}, {6, false},  {10, false},
                                             {101, false}, {8, true},   {11, false}, {8, true}};
  // One step puts the graph's starting pose on the bones before the first positions are taken.
  r.anim.update(kFrame);
  std::vector<Vector3> last = r.positions();
  // The last positions carry over from one activity to the next, so the first frame after a change
  // is measured against the pose before it. Some codes come up more than once, after different
  // predecessors.
  for (auto [code, sit] : activities) {
    r.anim.setInteger("qCode", code);
    r.anim.setBool("sit", sit);
    // 180 frames are 3 seconds, so the next change comes that long after this one, whatever state
    // the graph has reached.
    for (int f = 0; f < 180; ++f) {
      r.anim.update(kFrame);
      const std::vector<Vector3> now = r.positions();
      std::string_view which;
      // The quickest honest change is the quarter-second fade between lying and standing.
      ASSERT_LT(largestMove(last, now, &which), 0.15f)
          << which << " in " << r.anim.currentStateName() << " after qCode " << code;
      last = now;
    }
  }
}

}  // namespace
}  // namespace cr

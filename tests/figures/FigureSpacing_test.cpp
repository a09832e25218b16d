// The two figures side by side (figure A at x 0.4, figure B at -0.4, as the figure choice places
// them) never touch in any clip: each bone is wrapped in a capsule fitted to the body around it,
// and no capsule of one figure meets one of the other at any moment of the clip.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "scene/FigureBodies.h"
#include "scene/FigureClips.h"
#include "scene/FigureRig.h"

namespace cr {
namespace {

// Each weighted bone and the joint its capsule reaches to.
constexpr std::pair<std::string_view, std::string_view> kSegments[] = {
    {"Hips", "Spine"},
    {"Spine", "Spine1"},
    {"Spine1", "Spine2"},
    {"Spine2", "Head"},
    {"Head", "HeadTop"},
    {"LeftShoulder", "LeftArm"},
    {"LeftArm", "LeftForeArm"},
    {"LeftForeArm", "LeftHand"},
    {"LeftHand", "LeftHandEnd"},
    {"RightShoulder", "RightArm"},
    {"RightArm", "RightForeArm"},
    {"RightForeArm", "RightHand"},
    {"RightHand", "RightHandEnd"},
    {"LeftUpLeg", "LeftLeg"},
    {"LeftLeg", "LeftFoot"},
    {"LeftFoot", "LeftToeBase"},
    {"LeftToeBase", "LeftToeEnd"},
    {"RightUpLeg", "RightLeg"},
    {"RightLeg", "RightFoot"},
    {"RightFoot", "RightToeBase"},
    {"RightToeBase", "RightToeEnd"},
};

float segmentDistance(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2) {
  // Closest points of two segments (Ericson, Real-Time Collision Detection, 5.1.9).
  const Vector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
  const float a = Vector3::dot(d1, d1), e = Vector3::dot(d2, d2), f = Vector3::dot(d2, r);
  float s = 0, t = 0;
  if (a <= 1e-9f && e <= 1e-9f) return Vector3::distance(p1, p2);
  if (a <= 1e-9f) {
    t = std::clamp(f / e, 0.0f, 1.0f);
  } else {
    const float c = Vector3::dot(d1, r);
    if (e <= 1e-9f) {
      s = std::clamp(-c / a, 0.0f, 1.0f);
    } else {
      const float b = Vector3::dot(d1, d2), denom = a * e - b * b;
      s = denom > 1e-9f ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
      t = (b * s + f) / e;
      if (t < 0) {
        t = 0;
        s = std::clamp(-c / a, 0.0f, 1.0f);
      } else if (t > 1) {
        t = 1;
        s = std::clamp((b - c) / a, 0.0f, 1.0f);
      }
    }
  }
  return Vector3::distance(p1 + d1 * s, p2 + d2 * t);
}

struct Capsule {
  Node from, to;
  float radius = 0;
};

// A figure with its bodies and an animator, and one capsule per bone wrapping every vertex (of
// both bodies, their clothes, shoes and hair) that the bone carries most.
struct PosedFigure {
  Node figure;
  Animator* anim = nullptr;
  std::vector<Capsule> capsules;

  PosedFigure(Platform& p, const char* name, float x) {
    figure = buildFigureRig(p, name);  // bound at the origin, then moved into place
    const FigureBodyMeshes made = makeFigureBodyMeshes(figure);
    std::map<std::string, float> radius;
    auto fit = [&](const MeshData& m) {
      for (size_t v = 0; v < m.positions.size(); ++v) {
        int strongest = 0;
        for (int k = 1; k < 4; ++k)
          if (m.boneWeights[v][k] > m.boneWeights[v][strongest]) strongest = k;
        const std::string& bone = Node(made.bones[m.boneIndices[v][strongest]]).name();
        for (auto [b, tip] : kSegments)
          if (b == bone) {
            const float d = segmentDistance(m.positions[v], m.positions[v], findBelow(figure, b).position(),
                                            findBelow(figure, tip).position());
            radius[bone] = std::max(radius[bone], d);
          }
      }
    };
    for (const MeshData& m : made.meshes) fit(m);
    fit(made.hair);
    for (auto [b, tip] : kSegments)
      capsules.push_back({findBelow(figure, b), findBelow(figure, tip), radius[std::string(b)]});
    figure.setLocalPosition({x, 0, 0});
    anim = &p.scene.addAnimator(figure);
  }
  void play(std::string_view clip) {
    anim->addState(clip, figureClip(clip));
    anim->update(0);
  }
};

// The smallest gap between the two figures' capsules now, and the bones that come closest.
float gap(const PosedFigure& a, const PosedFigure& b, std::string* where) {
  float best = 1e9f;
  for (const Capsule& ca : a.capsules)
    for (const Capsule& cb : b.capsules) {
      const float d =
          segmentDistance(ca.from.position(), ca.to.position(), cb.from.position(), cb.to.position()) -
          ca.radius - cb.radius;
      if (d < best) {
        best = d;
        *where = ca.from.name() + " of A and " + cb.from.name() + " of B";
      }
    }
  return best;
}

TEST(FigureSpacing, TheTwoFiguresNeverTouchInAnyClip) {
  std::vector<std::pair<std::string, std::string>> pairs;  // clip of A, clip of B
  for (const char* c :
       {"sit",          "stand",          "standUp",     "sitDown",       "bow",         "walk",
        "walkBack",     "pray",           "yogaReady",   "yogaTreeL",     "yogaTreeR",   "yogaWarriorL",
        "yogaWarriorR", "yogaHandsKnees", "yogaCat",     "yogaCow",       "yogaDownDog", "yogaStandUp",
        "taiChiReady",  "taiChiChiR",     "taiChiChiL",  "taiChiClose",   "qgReady",     "qgBallSetup",
        "qgPickUpBall", "qgBall",         "qgBallRaise", "qgBallNeutral", "qgBallHold",  "qgPutBallDown"})
    pairs.emplace_back(c, c);
  for (int i = 1; i <= 8; ++i) {
    pairs.emplace_back("sitMudra" + std::to_string(i), "sitMudra" + std::to_string(i));
    pairs.emplace_back("sitMudraHold" + std::to_string(i), "sitMudraHold" + std::to_string(i));
  }
  // Only figure A lies down (Sit / Stand moves it alone), beside a figure that sits or stands.
  for (const char* a : {"lieDown", "lie"})
    for (const char* b : {"sit", "stand", "sitMudraHold7"}) pairs.emplace_back(a, b);

  for (const auto& [clipA, clipB] : pairs) {
    SCOPED_TRACE(clipA + " beside " + clipB);
    ASSERT_TRUE(figureClip(clipA) && figureClip(clipB));
    Platform p;
    PosedFigure a(p, "a", 0.4f), b(p, "b", -0.4f);
    a.play(clipA);
    b.play(clipB);
    const float seconds = std::min(std::max(figureClip(clipA)->length, figureClip(clipB)->length), 12.0f);
    float closest = 1e9f;
    std::string where;
    for (float t = 0; t <= seconds; t += 0.1f) {
      std::string now;
      const float g = gap(a, b, &now);
      if (g < closest) closest = g, where = now + " at " + std::to_string(t) + " s";
      a.anim->update(0.1f);
      b.anim->update(0.1f);
    }
    EXPECT_GT(closest, 0.01f) << where;
  }
}

// A figure's own limbs over every clip: no arm or leg passes into the body, into the other arm or
// leg or into the head. Each bone's core is a capsule round it, thinner than the flesh and cloth
// it carries (two thirds of the nearest fifth of its vertices' distances); a vertex carried by one
// bone that comes into another's core has passed through its surface. Limbs that rest on each
// other (a hand on a knee, palms together, a sole against a thigh) meet at their surfaces and
// never reach a core.
TEST(FigureSpacing, NoLimbPassesIntoTheBodyOrAnotherLimbInAnyClip) {
  Platform p;
  Node figure = buildFigureRig(p, "f");
  const FigureBodyMeshes made = makeFigureBodyMeshes(figure);
  Animator& anim = p.scene.addAnimator(figure);
  struct Bone {
    Node from, to;
    float core = 0;
  };
  std::vector<Bone> bones;
  for (auto [b, tip] : kSegments) bones.push_back({findBelow(figure, b), findBelow(figure, tip)});
  auto boneOf = [&](const NodeData* n) {
    for (size_t i = 0; i < bones.size(); ++i)
      if (bones[i].from.data() == n) return static_cast<int>(i);
    return -1;
  };
  // Every eighth vertex of the bodies shown (the male's, the female's and their clothes), with the
  // bone that carries it most.
  struct Vertex {
    const MeshData* mesh;
    size_t index;
    int bone;
  };
  std::vector<Vertex> vertices;
  std::vector<std::vector<float>> spread(bones.size());
  for (const MeshData& m : made.meshes)
    for (size_t v = 0; v < m.positions.size(); v += 8) {
      int strongest = 0;
      for (int k = 1; k < 4; ++k)
        if (m.boneWeights[v][k] > m.boneWeights[v][strongest]) strongest = k;
      const int b = boneOf(made.bones[m.boneIndices[v][strongest]]);
      if (b < 0) continue;
      vertices.push_back({&m, v, b});
      spread[b].push_back(segmentDistance(m.positions[v], m.positions[v], bones[b].from.position(),
                                          bones[b].to.position()));
    }
  for (size_t b = 0; b < bones.size(); ++b) {
    std::sort(spread[b].begin(), spread[b].end());
    if (!spread[b].empty()) bones[b].core = spread[b][spread[b].size() / 5] * 0.67f;
  }
  const std::vector<std::string> limbs{"LeftArm",   "LeftForeArm", "LeftHand", "RightArm",   "RightForeArm",
                                       "RightHand", "LeftUpLeg",   "LeftLeg",  "LeftFoot",   "RightUpLeg",
                                       "RightLeg",  "RightFoot"};
  auto isLimb = [&](const Bone& b) { return std::find(limbs.begin(), limbs.end(), b.from.name()) != limbs.end(); };
  // Bones that meet at a joint share flesh there, as the chest and the upper arms do under the
  // shoulders: they are not judged against each other.
  auto meet = [](const Bone& a, const Bone& b) {
    auto grand = [](const Bone& x) { return x.from.parent().parent().data(); };
    return a.to.data() == b.from.data() || b.to.data() == a.from.data() || a.from.data() == b.from.data() ||
           a.from.parent().data() == b.from.data() || b.from.parent().data() == a.from.data() ||
           a.from.parent().data() == b.from.parent().data() || grand(a) == b.from.data() ||
           grand(b) == a.from.data();
  };

  std::vector<std::string> clips;
  for (const char* c :
       {"sit",          "stand",          "standUp",     "sitDown",       "bow",         "walk",
        "walkBack",     "pray",           "yogaReady",   "yogaTreeL",     "yogaTreeR",   "yogaWarriorL",
        "yogaWarriorR", "yogaHandsKnees", "yogaCat",     "yogaCow",       "yogaDownDog", "yogaStandUp",
        "taiChiReady",  "taiChiChiR",     "taiChiChiL",  "taiChiClose",   "qgReady",     "qgBallSetup",
        "qgPickUpBall", "qgBall",         "qgBallRaise", "qgBallNeutral", "qgBallHold",  "qgPutBallDown",
        "lieDown",      "lie"})
    clips.emplace_back(c);
  for (int i = 1; i <= 8; ++i) {
    clips.push_back("sitMudra" + std::to_string(i));
    clips.push_back("sitMudraHold" + std::to_string(i));
  }
  for (const std::string& clip : clips) {
    SCOPED_TRACE(clip);
    const int state = anim.addState(clip, figureClip(clip));
    anim.play(state);
    anim.update(0);
    const float seconds = std::min(figureClip(clip)->length, 12.0f);
    float deepest = 0;
    std::string where;
    for (float t = 0; t <= seconds + 1e-4f; t += 0.5f) {
      for (const Vertex& v : vertices) {
        const MeshData& m = *v.mesh;
        Vector3 at{};
        for (int k = 0; k < 4; ++k) {
          const float w = m.boneWeights[v.index][k];
          if (w <= 0) continue;
          const int b = m.boneIndices[v.index][k];
          const Node bone(made.bones[b]);
          at += (bone.rotation() * (m.bindRotations[b].conjugate() * (m.positions[v.index] - m.bindPositions[b])) +
                 bone.position()) *
                w;
        }
        const Bone& own = bones[v.bone];
        for (const Bone& other : bones) {
          if (&other == &own || meet(own, other) || (!isLimb(own) && !isLimb(other))) continue;
          const float depth = other.core - segmentDistance(at, at, other.from.position(), other.to.position());
          if (depth > deepest)
            deepest = depth,
            where = own.from.name() + " into " + other.from.name() + " at " + std::to_string(t) + " s";
        }
      }
      anim.update(0.5f);
    }
    EXPECT_LE(deepest, 0.0f) << where;
  }
}

}  // namespace
}  // namespace cr

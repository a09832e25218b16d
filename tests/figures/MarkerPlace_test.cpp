// Where the markers and glyphs are anchored: at each centre's place on the body's surface, in every
// posture of every clip. The anchor is what the figure's driver answers for a centre (the glyph and
// the markers stand in front of it, towards the viewer, and are drawn over it); the body is the
// figure's shown meshes skinned as the renderer skins them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "figures/MainFigureDriver.h"
#include "scene/FigureClips.h"
#include "support/TestApp.h"

namespace cr {
namespace {

// The shown body's vertices where its bones hold them now.
std::vector<Vector3> skinned(const Scene& scene, Node figure) {
  std::vector<Vector3> out;
  for (int i = 2; i < figure.childCount(); ++i) {
    const Node n = figure.child(i);
    const DrawableData* d = n.data()->drawable.get();
    if (!d || !d->visible || d->mesh < 0 || d->bones.empty()) continue;
    const MeshData& m = scene.meshes()[d->mesh];
    for (size_t v = 0; v < m.positions.size(); ++v) {
      Vector3 at{};
      for (int k = 0; k < 4; ++k) {
        const float w = m.boneWeights[v][k];
        if (w <= 0) continue;
        const int b = m.boneIndices[v][k];
        const Node bone(d->bones[b]);
        const Vector3 local = m.bindRotations[b].conjugate() * (m.positions[v] - m.bindPositions[b]);
        at += (bone.rotation() * local + bone.position()) * w;
      }
      out.push_back(at);
    }
  }
  return out;
}

float nearest(const std::vector<Vector3>& body, Vector3 p) {
  float best = 1e9f;
  for (const Vector3& v : body) best = std::min(best, Vector3::distance(v, p));
  return best;
}

TEST(MarkerPlace, EachCentreLiesOnTheBodysSurfaceInEveryClip) {
  std::vector<std::string> clips{"sit",         "stand",       "standUp",      "sitDown",      "bow",
                                 "walk",        "walkBack",    "pray",         "yogaTreeL",    "yogaWarriorL",
                                 "yogaHandsKnees", "yogaCat",  "yogaCow",      "yogaDownDog",  "yogaStandUp",
                                 "taiChiChiR",  "taiChiClose", "qgPickUpBall", "qgBallHold",   "lieDown",
                                 "lie"};
  for (int i = 1; i <= 8; ++i) clips.push_back("sitMudraHold" + std::to_string(i));
  test::TestApp t;
  t.frames(5);
  MainFigureDriver& a = t->mainFigure;
  Animator& anim = *a.anim;
  for (const std::string& clip : clips) {
    SCOPED_TRACE(clip);
    const int state = anim.addState("probe " + clip, figureClip(clip));
    anim.play(state);
    const float seconds = std::min(figureClip(clip)->length, 12.0f);
    // Held poses (and the loops) within 0.08; between two postures, where a clip moves the whole
    // body through, within 0.15.
    float worst = 0, worstMoving = 0;
    std::string where, whereMoving;
    const bool moves = clip == "lieDown" || clip == "standUp" || clip == "sitDown" || clip == "yogaStandUp";
    for (float s = 0; s <= seconds + 1e-4f; s += 0.25f) {
      anim.update(s == 0 ? 0 : 0.25f);
      ASSERT_EQ(anim.currentState(), state);
      a.update();
      const std::vector<Vector3> body = skinned(t->platform.scene, a.object_);
      ASSERT_FALSE(body.empty());
      for (int centre = 1; centre <= 7; ++centre) {
        // The crown's centre lies just above the head, along the neck: judged with a head's room.
        const float room = centre == 7 ? 0.1f : 0;
        const float d = nearest(body, a.chakraPos_(static_cast<float>(centre), 0)) - room;
        const std::string now = "centre " + std::to_string(centre) + " at " + std::to_string(s) + " s";
        const bool held = !moves || s >= seconds - 0.01f;
        if (held && d > worst) worst = d, where = now;
        if (!held && d > worstMoving) worstMoving = d, whereMoving = now;
      }
    }
    EXPECT_LT(worst, 0.08f) << where;
    EXPECT_LT(worstMoving, 0.15f) << whereMoving;
  }
}

}  // namespace
}  // namespace cr

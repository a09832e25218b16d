// The figures' animator graph: every hook is attached and made, every code written from outside is
// followed from every state, and each activity walks through its hooked states over time.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "figures/StateHooks.h"
#include "platform/Platform.h"
#include "scene/FigureGraph.h"

namespace cr {
namespace {

// Builds the figures' animator with its hooks and runs it one frame, so that a test starts from a
// graph already settled in its first state. The tests use it in three ways: they list the hooks of
// its states, jump to each state in turn and write a code there, or set a code once and let walk
// record the states that follow. Hooks write parameters such as qCode and sCode while the graph
// runs, so a recorded path depends on them as much as on the graph.
struct Graph {
  Graph() {
    buildFigureGraph(a);
    missingHooks = a.instantiateHooks([this](std::string_view n) { return makeFigureHook(n, platform); });
    a.update(1.0f / 60);
  }
  int state(std::string_view name) const { return a.findState(name); }
  // Declared before a, so it is destroyed after the animator and the hooks that were made with it.
  Platform platform;
  Animator a;
  int missingHooks = 0;
};

// The first row with the code wins. A code without a row gives an empty name, which equals no
// named state, so the comparison in the test fails.
std::string_view stateFor(int qCode) {
  for (const ActivityState& s : kActivityStates)
    if (s.qCode == qCode) return s.state;
  return {};
}

TEST(FigureGraph, EveryHookIsAttachedToAStateAndMade) {
  Graph g;
  EXPECT_EQ(g.missingHooks, 0);
  // A hook attached to several states counts once here, and comparing whole sets finds an extra
  // hook as well as a missing one.
  std::set<std::string> names;
  for (int s = 0; s < g.a.stateCount(); ++s)
    for (const HookSlot& h : g.a.state(s).hooks) names.insert(h.name);
  const std::set<std::string> all{
      "lyingDown",      "mudHold",       "mudNeutral", "mudOut",      "qgBall",     "qgBallSetup",
      "qgGamePreMetal", "qgHold",        "qgHoldGame", "QgNeuGame",   "qgNeutral",  "qgPickUpBall",
      "qgPutBallDown",  "qgSitBackDown", "qgStandUp",  "qgStartGame", "sreNeutral", "SreNext",
      "sreReorg",       "wrHold",        "wrNeu",      "wrSetup"};
  EXPECT_EQ(names, all);
  for (const ActivityState& s : kActivityStates) EXPECT_GE(g.state(s.state), 0) << s.qCode;
  EXPECT_EQ(g.a.currentStateName(), "SitRest");
  EXPECT_EQ(g.a.getInteger("sCIdx"), -1);
}

TEST(FigureGraph, CodesWrittenFromOutsideAreFollowedFromEveryState) {
  // The states that keep playing a code they are already playing.
  auto playing = [](int code, std::string_view state) {
    if (code == 8) return state.starts_with("SitMud") && state != "SitMudOut";
    if (code == 13) return state.starts_with("TaiChi");
    if (code == 101) return state.starts_with("Bow");  // greeted, then seated
    return state == stateFor(code);
  };
  for (int code : {6, 8, 9, 10, 11, 12, 13, 14, 21, 101}) {
    // One graph serves all start states of a code, so parameters left by one jump are still there
    // at the next.
    Graph g;
    for (int s = 0; s < g.a.stateCount(); ++s) {
      const std::string from = g.a.state(s).name;
      g.a.play(s);
      g.a.setInteger("qCode", code);
      g.a.setBool("sit", code == 8);
      g.a.update(1.0f / 60);
      const std::string_view now = g.a.currentStateName();
      // A state already playing the code may move on within its own group. From anywhere else a
      // single update must land exactly on the code's state.
      if (playing(code, from))
        EXPECT_TRUE(playing(code, now)) << code << " from " << from << " went to " << now;
      else
        EXPECT_EQ(now, stateFor(code)) << code << " from " << from;
    }
  }
}

// The states an activity passes through, each once in a row, over `seconds` of 60 frames a second.
std::vector<std::string> walk(int qCode, bool sit, float seconds) {
  Graph g;
  g.a.setInteger("sCode", 0);
  g.a.setInteger("qCode", qCode);
  g.a.setBool("sit", sit);
  std::vector<std::string> seen;
  for (int f = 0; f < static_cast<int>(seconds * 60); ++f) {
    g.a.update(1.0f / 60);
    // Only changes are recorded, so a state is listed again when the path returns to it, as
    // YogaNeutral is. A state entered and left within one update is not seen.
    if (seen.empty() || seen.back() != g.a.currentStateName()) seen.emplace_back(g.a.currentStateName());
  }
  return seen;
}

std::vector<std::string> prefix(const std::vector<std::string>& v, size_t n) {
  return {v.begin(), v.begin() + static_cast<long>(std::min(n, v.size()))};
}

TEST(FigureGraph, QiGongPlaysTheWholeBallGameThenStands) {
  const std::vector<std::string> expected{
      "QgStart",   "QgBallSetup", "QgPickUpBall",  "QgBall",        "QgGamePreMetal", "QgNeutral", "QgHold",
      "QgNeuGame", "QgHoldGame",  "QgPutBallDown", "QgSitBackDown", "QgStandUp",      "Stand"};
  EXPECT_EQ(walk(12, false, 40), expected);
}

TEST(FigureGraph, YogaGoesThroughItsSixPosesAndStartsOver) {
  const std::vector<std::string> expected{
      "YogaStart",   "YogaSetup",    "YogaNeutral", "YogaTreeL",    "YogaNeutral", "YogaTreeR",
      "YogaNeutral", "YogaWarriorL", "YogaNeutral", "YogaWarriorR", "YogaNeutral", "YogaHandsKnees",
      "YogaNeutral", "YogaCat",      "YogaSetup",   "YogaNeutral",  "YogaTreeL"};
  // The poses repeat without end, so only the first 17 states are compared. A walk too short to
  // reach them gives a shorter list and fails.
  EXPECT_EQ(prefix(walk(14, false, 60), expected.size()), expected);
}

TEST(FigureGraph, TaiChiReorganisesOnceThenCyclesThroughThreeMoves) {
  const std::vector<std::string> expected{"TaiChiStart",   "TaiChiReorg", "TaiChiNeutral", "TaiChiChiR",
                                          "TaiChiNeutral", "TaiChiChiL",  "TaiChiNeutral", "TaiChiClose",
                                          "TaiChiNeutral", "TaiChiChiR"};
  EXPECT_EQ(prefix(walk(13, false, 30), expected.size()), expected);
}

TEST(FigureGraph, SeatedGesturesRunEightStepsThenRest) {
  std::vector<std::string> seen = walk(8, true, 40);
  std::vector<std::string> expected;
  // All gestures share one neutral state, so its name has no number: step 3 gives SitMudNeutral,
  // SitMudra3, SitMudHold3.
  for (int i = 1; i <= 8; ++i)
    for (const char* s : {"SitMudNeutral", "SitMudra", "SitMudHold"})
      expected.push_back(s + (std::string(s) == "SitMudNeutral" ? "" : std::to_string(i)));
  expected.push_back("SitRest");
  EXPECT_EQ(seen, expected);
}

TEST(FigureGraph, LyingDownEndsLying) {
  EXPECT_EQ(walk(6, false, 5), (std::vector<std::string>{"LieDown", "Lying"}));
}

}  // namespace
}  // namespace cr

// The figures as a user meets them: the program run headless over a script that opens the activity
// panel and picks every activity in turn, read from its trace; and figure A's sampled hips.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "figures/ActivityPanelButton.h"
#include "figures/MainFigureDriver.h"
#include "support/Json.h"
#include "support/Run.h"
#include "support/TestApp.h"

namespace cr {
namespace {

struct Event {
  double u = 0;
  std::string ev, node, name, value;
};

std::vector<Event> readTrace(const std::vector<std::string>& lines) {
  std::vector<Event> out;
  for (const std::string& l : lines) {
    test::JsonObject o = test::parseJsonObject(l);
    if (!o.ok) continue;
    out.push_back({o.number("u"), o.fields["ev"], o.fields["node"], o.fields["name"], o.fields["value"]});
  }
  return out;
}

// Index of the first event at or after `from` for which `match` holds; -1 when none.
template <class F>
int first(const std::vector<Event>& e, int from, F match) {
  for (int i = std::max(from, 0); i < static_cast<int>(e.size()); ++i)
    if (match(e[i])) return i;
  return -1;
}

int param(const std::vector<Event>& e, int from, const std::string& node, const std::string& name,
          const std::string& value = "") {
  return first(e, from, [&](const Event& x) {
    return x.ev == "param" && x.node == node && x.name == name && (value.empty() || x.value == value);
  });
}

TEST(FiguresScenario, ScriptedRunPicksEveryActivityFromThePanelOnBothFigures) {
  struct Activity {
    const char* button;
    int qCode;
    const char* sit;  // the "sit" write when it changes the value, else empty
  };
  // Standing and seated activities alternate where "sit" flips, so its write shows in the trace.
  const Activity kActivities[] = {
      {"BtnYoga", 14, "false"}, {"BtnActSit", 8, "true"}, {"BtnTaiChi", 13, "false"},
      {"BtnWalkBk", 9, ""},     {"BtnWalk", 11, ""},      {"BtnStand", 10, ""},
      {"BtnPray", 21, ""},      {"BtnQiGong", 12, ""},    {"BtnActRand", 0, ""}};
  // The options end the introduction, which brings the activity button up.
  std::ostringstream script;
  script << "1 press BtnStart\n2 press BtnOptions\n3 press BtnOptions\n";
  double at = 5;
  std::vector<double> pickedAt;
  for (const Activity& a : kActivities) {
    script << at << " press BtnAct\n" << at + 1 << " press " << a.button << "\n";
    pickedAt.push_back(at + 1);
    at += std::string(a.button) == "BtnQiGong" ? 30 : 8;
  }
  const std::string file = test::tempFile("figures.script", script.str());
  test::RunResult r = test::runProgram({"--headless", "--seconds", std::to_string(static_cast<int>(at) + 2),
                                        "--seed", "1", "--script", file, "--trace", "-"});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::vector<Event> e = readTrace(r.outLines());

  for (size_t i = 0; i < std::size(kActivities); ++i) {
    const Activity& a = kActivities[i];
    const int press = first(e, 0, [&](const Event& x) {
      return x.ev == "input" && x.node == a.button && x.u > pickedAt[i] - 0.01;
    });
    ASSERT_GE(press, 0) << a.button;
    ASSERT_EQ(r.out.find(std::string("\"node\":\"") + a.button + "\",\"ignored\":true"), std::string::npos)
        << a.button;
    if (a.qCode == 0) continue;  // random mode: the next posture comes by itself
    // The posture's writes come in the frame of the press, before it is traced as input.
    const int frameStart = first(e, 0, [&](const Event& x) { return x.u > pickedAt[i] - 0.02; });
    for (const char* node : {"default_0", "default_0b"}) {
      const int q = param(e, frameStart, node, "qCode", std::to_string(a.qCode));
      EXPECT_GE(q, 0) << a.button << " on " << node;
      EXPECT_LE(q, press) << a.button << " on " << node;
      if (*a.sit) {
        EXPECT_GT(param(e, q, node, "sit", a.sit), q) << a.button << " on " << node;
      }
    }
    if (a.qCode == 12) {
      // The game starts at once, then the hooks hold and wait in the neutral state.
      for (const char* node : {"default_0", "default_0b"}) {
        const int game = param(e, frameStart, node, "qCode", "999");
        ASSERT_GE(game, 0) << node;
        const int neutral = param(e, game, node, "neutralState", "true");
        EXPECT_GT(neutral, game) << node;
        EXPECT_GT(param(e, neutral, node, "neutralState", "false"), neutral) << node;
        EXPECT_GT(param(e, game, node, "userHold", "1"), game) << node;
        EXPECT_GT(param(e, game, node, "holdTimeLeft"), game) << node;
        EXPECT_GT(param(e, game, node, "qCode", "10"), game) << node;  // the game ends standing
      }
    }
  }
}

// Opens the activity panel and picks an activity, as a user would.
void pick(test::TestApp& t, const std::string& button) {
  t->activityButton.show();  // the introduction hides the activity button until it ends
  if (t->activityButton.panelOpen) t->activityButton.hidePanel();
  ASSERT_TRUE(t.press("BtnAct"));
  ASSERT_TRUE(t->activityButton.panelOpen);
  ASSERT_TRUE(t.press(button)) << button;
  EXPECT_FALSE(t->activityButton.panelOpen);
}

TEST(FiguresScenario, FigureAsHipsAreLowerSeatedThanStanding) {
  test::TestApp t;
  t.run(1);
  pick(t, "BtnActSit");
  t.run(2);
  const float seated = t->mainFigure.hipsPos_.y;
  pick(t, "BtnStand");
  t.run(2);
  const float standing = t->mainFigure.hipsPos_.y;
  EXPECT_GT(standing - seated, 0.25f) << "seated " << seated << ", standing " << standing;
  EXPECT_NEAR(standing, 0.95f, 0.05f);
}

}  // namespace
}  // namespace cr

// A whole headless run read back from its trace: a new sky at every centre choice, the grey sky of
// move mode, the markers' pale tints while a direction is followed, and the fade back to grey when
// the cycle turns to swaying.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "support/Json.h"
#include "support/Run.h"

namespace cr::test {
namespace {

struct Event {
  std::string ev;
  long long frame = 0;
  JsonObject json;
};

struct Tint {
  long long frame;
  float r, g, b, a;
  float offGrey() const { return std::fabs(r - 0.5f) + std::fabs(g - 0.5f) + std::fabs(b - 0.5f); }
};

class SkyScenario : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The start page's button opens the introduction; the press ends it at centre 3 and "PanelNextButton"
    // walks through the information panel. The cycle then runs three question periods, three follow,
    // three move and turns to swaying. The Up button, pressed every two seconds, acts only while
    // move mode shows it: the markers come back and tint the sky again, so the fade at sway starts
    // away from grey. Presses that find nothing to press are ignored.
    std::string lines =
        "1 press BtnStart\n4 press btnC3\n6 press BtnNext\n8 press BtnNext\n10 press BtnNext\n";
    for (int s = 40; s <= 170; s += 2) lines += std::to_string(s) + " press BtnUp\n";
    const std::string script = tempFile("sky-script.txt", lines);
    const std::string trace = tempFile("sky-trace.jsonl", "");
    run_ = new RunResult(runProgram({"--headless", "--seconds", "200", "--seed", "3", "--assets",
                                     CHAKRA_ASSETS_DIR, "--script", script, "--trace", trace}));
    events_ = new std::vector<Event>;
    std::FILE* f = std::fopen(trace.c_str(), "r");
    if (!f) return;
    std::string line;
    for (int c; (c = std::fgetc(f)) != EOF;) {
      if (c != '\n') {
        line += static_cast<char>(c);
        continue;
      }
      Event e;
      e.json = parseJsonObject(line);
      e.ev = e.json.fields["ev"];
      e.frame = static_cast<long long>(e.json.number("f"));
      events_->push_back(std::move(e));
      line.clear();
    }
    std::fclose(f);
  }
  static void TearDownTestSuite() {
    delete run_;
    delete events_;
  }

  static std::vector<Tint> tints() {
    std::vector<Tint> out;
    for (const Event& e : *events_)
      if (e.ev == "tint")
        out.push_back({e.frame, static_cast<float>(e.json.number("r")),
                       static_cast<float>(e.json.number("g")), static_cast<float>(e.json.number("b")),
                       static_cast<float>(e.json.number("a"))});
    return out;
  }
  static std::vector<long long> logFrames(const std::string& contains) {
    std::vector<long long> out;
    for (const Event& e : *events_)
      if (e.ev == "log" && field(e, "line").find(contains) != std::string::npos) out.push_back(e.frame);
    return out;
  }

  static std::string field(const Event& e, const std::string& key) {
    const auto it = e.json.fields.find(key);
    return it == e.json.fields.end() ? std::string() : it->second;
  }

  static RunResult* run_;
  static std::vector<Event>* events_;
};

RunResult* SkyScenario::run_ = nullptr;
std::vector<Event>* SkyScenario::events_ = nullptr;

TEST_F(SkyScenario, EveryCentreChoicePutsUpANewSkyFadingInFromBlack) {
  ASSERT_EQ(run_->status, 0) << run_->err;
  const std::vector<long long> choices = logFrames("Chakra.centerNum = ");
  ASSERT_FALSE(choices.empty());
  for (long long f : choices) {
    bool sky = false, black = false;
    for (const Event& e : *events_) {
      if (e.frame != f) continue;
      if (e.ev == "sky") {
        sky = true;
        EXPECT_NE(field(e, "material"), "01");
      }
      if (e.ev == "tint" && e.json.number("r") == 0 && e.json.number("g") == 0 && e.json.number("b") == 0)
        black = true;
    }
    EXPECT_TRUE(sky) << "no new sky with the centre choice in frame " << f;
    EXPECT_TRUE(black) << "the sky of frame " << f << " does not start from black";
  }
  // The press ended the introduction with a second centre choice.
  bool pressed = false;
  for (const Event& e : *events_)
    if (e.ev == "input" && field(e, "node") == "btnC3" && field(e, "ignored") == "false") pressed = true;
  if (pressed) {
    EXPECT_GE(choices.size(), 2u);
  }
}

TEST_F(SkyScenario, FollowTintsThenMoveGreyThenSwayFadesBack) {
  ASSERT_EQ(run_->status, 0) << run_->err;
  const std::vector<long long> periods = logFrames("Chakra Update()");
  const std::vector<Tint> all = tints();

  // Tell the modes apart by the sky alone, in the first frames of each period: in follow mode the
  // markers tint it on every frame; move mode greys it once as the period starts, then leaves it.
  const auto quietAfter = [&](size_t k, bool follow) {
    const long long from = periods[k] + 1,
                    to = std::min(periods[k] + 20, k + 1 < periods.size() ? periods[k + 1] : from);
    std::set<long long> tinted;
    for (const Tint& t : all)
      if (t.frame >= from && t.frame < to && t.a == 1.0f) tinted.insert(t.frame);
    return follow ? static_cast<long long>(tinted.size()) == to - from : tinted.empty();
  };
  const auto greyAt = [&](long long frame) {
    for (const Tint& t : all)
      if (t.frame == frame && t.r == 0.5f && t.g == 0.5f && t.b == 0.5f && t.a == 1.0f) return true;
    return false;
  };
  size_t move = periods.size();
  for (size_t k = 3; k + 3 < periods.size() && move == periods.size(); ++k) {
    bool follow = true, moving = true;
    for (size_t j = k - 3; j < k; ++j) follow = follow && quietAfter(j, true);
    for (size_t j = k; j < k + 3; ++j) moving = moving && greyAt(periods[j]) && quietAfter(j, false);
    if (follow && moving) move = k;
  }
  ASSERT_LT(move, periods.size()) << "no three follow periods followed by three grey move periods";

  // The follow periods: the markers tint the sky pale, around grey.
  int pale = 0;
  for (const Tint& t : all) {
    if (t.frame < periods[move - 3] || t.frame >= periods[move] || t.a != 1.0f) continue;
    for (float c : {t.r, t.g, t.b}) {
      EXPECT_GE(c, 0.3f - 1e-5f);
      EXPECT_LE(c, 0.7f + 1e-5f);
    }
    if (t.offGrey() > 0.01f) ++pale;
  }
  EXPECT_GT(pale, 60) << "the markers hardly tinted the sky while a direction was followed";

  // Three move periods later the cycle sways and the sky fades back to grey, alpha 0 on the way.
  const long long sway = periods[move + 3];
  std::vector<Tint> fade;
  Tint before{0, 0.5f, 0.5f, 0.5f, 1};
  for (const Tint& t : all) {
    if (t.frame <= sway && t.a == 1.0f) before = t;
    if (t.frame >= sway && t.frame <= sway + 100 && t.a == 0.0f) fade.push_back(t);
  }
  ASSERT_GE(fade.size(), 90u);
  for (size_t i = 1; i < fade.size(); ++i) EXPECT_LE(fade[i].offGrey(), fade[i - 1].offGrey() + 1e-6f);
  EXPECT_LT(fade.back().offGrey(), 0.02f);
  // When a direction pressed in move mode had tinted the sky, the fade starts from that tint.
  if (before.offGrey() > 0.05f) {
    EXPECT_GT(fade.front().offGrey(), 0.5f * before.offGrey());
  }
}

}  // namespace
}  // namespace cr::test

// The program's own pages met with the pointer and the keys through the UI model, as scripts and
// users do: what Tab reaches on each page, panels keeping the keys, a dropdown used by keys, and
// the activity panel closed by a click on the Activity button.
#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/Script.h"
#include "figures/ActivityPanelButton.h"
#include "shell/PauseButton.h"
#include "shell/RestartButton.h"
#include "shell/HeadlessRun.h"
#include "shell/ShellFixture.h"
#include "shell/ExitPanel.h"

namespace cr {
namespace {

using test::ShellTest;
using Names = std::set<std::string>;

// A user of a fresh App, with the moves that take it somewhere.
struct User {
  test::TestApp& t;

  bool key(const char* name) { return line("key", name); }
  bool line(const std::string& verb, const std::string& arg, std::string* reached = nullptr) {
    ScriptLine l;
    l.verb = verb;
    (verb == "click" ? l.value : l.target) = arg;
    Node n;
    const bool ok = ScriptPlayer::act(t.platform(), l, &n);
    if (reached) *reached = n.name();
    t.frames(1);
    return ok;
  }
  // What shows of a node, as laid out now.
  UiRect shown(const std::string& name) {
    Platform& p = t.platform();
    p.ui.layout(p.scene);
    const auto& nodes = p.scene.nodes();
    const auto at = std::find_if(nodes.begin(), nodes.end(), [&](const auto& n) { return n->name == name; });
    return p.ui.placed().at(static_cast<size_t>(at - nodes.begin())).visible();
  }
  // A click at the middle of a control, as a script writes it.
  bool clickOn(const char* name, std::string* reached = nullptr) {
    const Vector2 c = shown(name).centre();
    return line("click", std::to_string(c.x) + " " + std::to_string(c.y), reached);
  }
  // Every control Tab stops at, going round once from where the selection is; each one is checked
  // to be what a user sees there: a click at its middle would reach it.
  Names tabStops() {
    Platform& p = t.platform();
    Names stops;
    for (int i = 0; i < 80; ++i) {
      key("Tab");  // does nothing where the selection is the only stop there is
      const std::string at = p.scene.selected().name();
      if (!stops.insert(at).second) break;
      p.ui.layout(p.scene);
      UiRect r;
      EXPECT_TRUE(p.ui.focusRect(r)) << at;
      const int hit = p.ui.hit(r.centre());
      EXPECT_TRUE(hit >= 0 && p.scene.nodes()[hit]->name == at) << at << ": Tab landed on a covered control";
      EXPECT_TRUE(p.scene.selected().activeInHierarchy()) << at;
    }
    return stops;
  }
  // Past the start page and the introduction, with the options menu closed again.
  void practice() {
    ASSERT_TRUE(t.press("BtnStart"));
    t.frames(3);
    ASSERT_TRUE(t.press("BtnOptions"));
    ASSERT_TRUE(t.press("BtnOptions"));
    t.frames(1);
  }
  void escape() {
    t.platform().input.pressKey(Key::Escape);
    t.frames(1);
  }
};

class UiInput : public ShellTest {
 protected:
  User u{t};
};

TEST(UiPages, TabReachesOnlyWhatEachPageShowsAndAnOpenPanelKeepsIt) {
  const struct {
    const char* page;
    std::function<void(User&)> open;
    Names stops;  // empty: only checked to be shown and uncovered
    // When set, the stops are those named and others that lie on this card.
    const char* card = nullptr;
  } pages[] = {
      {"the start page", [](User&) {}, {"BtnStart", "BtnStartGuided", "BtnJournal"}},
      {"the introduction", [](User& u) { ASSERT_TRUE(u.t.press("BtnStart")); }, {}},
      {"the description",
       [](User& u) {
         ASSERT_TRUE(u.t.press("BtnStart"));
         ASSERT_TRUE(u.t.press("btnIntroDescr"));
       },
       {"BtnIntroDescrClose"}},
      {"the practice", [](User& u) { u.practice(); }, {}},
      {"the activity panel",
       [](User& u) {
         u.practice();
         ASSERT_TRUE(u.t.press("BtnAct"));
       },
       {"BtnAct", "BtnYoga", "BtnTaiChi", "BtnQiGong", "BtnWalkBk", "BtnWalk", "BtnStand", "BtnPray",
        "BtnActSit", "BtnActRand"}},
      {"the options menu",
       [](User& u) {
         u.practice();
         ASSERT_TRUE(u.t.press("BtnOptions"));
       },
       {"BtnOptions", "BtnSleepTimer", "BtnStartFlow", "BtnGuidedRoutine"},
       "OptionsCard"},
      {"the sleep timer",
       [](User& u) {
         u.practice();
         ASSERT_TRUE(u.t.press("BtnOptions"));
         ASSERT_TRUE(u.t.press("BtnSleepTimer"));
       },
       {"DdownHours", "DdownMins", "BtnCancel", "BtnStartRoutine"}},
      {"the exit panel", [](User& u) { u.practice(), u.escape(); }, {"btnExit", "btnResume"}},
      {"the shortcuts card over the start page", [](User& u) { u.key("?"); }, {"BtnShortcutsClose"}},
      {"the shortcuts card over the practice",
       [](User& u) {
         u.practice();
         u.key("?");
       },
       {"BtnShortcutsClose"}},
  };
  for (const auto& page : pages) {
    SCOPED_TRACE(page.page);
    test::TestApp t;
    t.frames(5);
    User u{t};
    page.open(u);
    t.frames(2);
    const Names stops = u.tabStops();
    EXPECT_FALSE(stops.empty());
    if (page.card) {
      const UiRect card = u.shown(page.card);
      for (const std::string& stop : stops)
        EXPECT_TRUE(page.stops.count(stop) || card.contains(u.shown(stop).centre()))
            << stop << " is off the card";
      for (const std::string& stop : page.stops) EXPECT_TRUE(stops.count(stop)) << stop;
    } else if (!page.stops.empty()) {
      EXPECT_EQ(stops, page.stops);
      // Nor do the arrows and Space reach past them.
      for (const char* k : {"Left", "Up", "Right", "Down", "W", "A", "S", "D", "Space"}) {
        u.key(k);
        const std::string at = t.platform().scene.selected().name();
        EXPECT_TRUE(page.stops.count(at)) << k << " -> " << at;
      }
    }
    // Nothing behind was pressed.
    EXPECT_FALSE(t->pause.isPaused);
    EXPECT_FALSE(t->restartButton.restartPressed);
  }
}

TEST_F(UiInput, BehindTheExitPanelNeitherKeysNorEnterReachThePractice) {
  u.practice();
  u.escape();
  ASSERT_TRUE(t->exitPanel.exitResumePanelOn);
  for (const char* k : {"Tab", "Tab", "Left", "Up", "Shift+Tab", "Down", "Tab"}) {
    u.key(k);
    const std::string at = t.platform().scene.selected().name();
    EXPECT_TRUE(at == "btnExit" || at == "btnResume") << k << " -> " << at;
  }
  EXPECT_FALSE(t->pause.isPaused);
  EXPECT_FALSE(t->restartButton.restartPressed);
}

TEST_F(UiInput, TheTimerDropdownsAreUsedByKeysAlone) {
  u.practice();
  ASSERT_TRUE(t.press("BtnOptions"));
  ASSERT_TRUE(t.press("BtnSleepTimer"));
  t.frames(1);
  Dropdown mins = node("DdownMins").dropdown();
  const int before = mins.value();
  for (int i = 0; i < 8 && t.platform().scene.selected().name() != "DdownMins"; ++i)
    ASSERT_TRUE(u.key("Tab"));
  ASSERT_TRUE(u.key("Enter"));
  ASSERT_NE(t.platform().ui.openList(), nullptr);
  ASSERT_TRUE(u.key("Down"));
  ASSERT_TRUE(u.key("Down"));
  ASSERT_TRUE(u.key("Enter"));
  EXPECT_EQ(t.platform().ui.openList(), nullptr);
  EXPECT_EQ(mins.value(), before + 2);
  // Escape closes an open list and nothing more: the exit panel does not come up.
  ASSERT_TRUE(u.key("Enter"));
  ASSERT_TRUE(u.key("Escape"));
  EXPECT_EQ(t.platform().ui.openList(), nullptr);
  EXPECT_FALSE(t->exitPanel.exitResumePanelOn);
  EXPECT_EQ(mins.value(), before + 2);
  // The arrows follow the panel's layout: nothing lies right of the minutes, the start button
  // lies under them.
  EXPECT_FALSE(u.key("Right"));
  EXPECT_TRUE(u.key("Down"));
  EXPECT_EQ(t.platform().scene.selected().name(), "BtnStartRoutine");
}

TEST_F(UiInput, TheArrowsFollowTheIntroductionsLayout) {
  ASSERT_TRUE(t.press("BtnStart"));
  t.frames(2);
  // From a control, by a key, to the control a user sees that way; "" where nothing lies there.
  const struct {
    const char* from;
    const char* key;
    const char* to;
  } moves[] = {
      {"btnIntroDescr", "Down", "BtnIntroClose"},  // About the Practice, down to Begin
      {"BtnInstructions", "Down", "BtnIntroClose"},
      {"btnIntroDescr", "Right", "BtnInstructions"},
      {"BtnIntroClose", "Down", "btnC4"},
      {"btnC1", "Right", "btnC2"},
      {"btnC7", "Left", "btnC6"},
      {"btnC1", "Down", "BtnQuickstart"},
      {"btnCTourL", "Right", "BtnQuickCalm"},  // Grand Tour stays on its row, not up to 5 Throat
      {"btnCTour", "Left", "BtnQuickstart"},
      {"btnCTourL", "Left", "btnCTour"},
      {"btnCTour", "S", ""},
      {"BtnQuickCalm", "D", ""},
  };
  for (const auto& m : moves) {
    SCOPED_TRACE(std::string(m.from) + " " + m.key);
    Node from = node(m.from);
    t.platform().scene.select(from);
    EXPECT_EQ(u.key(m.key), *m.to != 0);
    EXPECT_EQ(t.platform().scene.selected().name(), *m.to ? m.to : m.from);
  }
}

TEST_F(UiInput, AClickOnTheActivityButtonClosesTheOpenActivityPanel) {
  u.practice();
  std::string reached;
  ASSERT_TRUE(u.clickOn("BtnAct", &reached));
  ASSERT_TRUE(t->activityButton.panelOpen);
  // The panel is open and the buttons beside it still work: Figures, then Activity again.
  ASSERT_TRUE(u.clickOn("BtnPerson", &reached));
  EXPECT_EQ(reached, "BtnPerson");
  ASSERT_TRUE(t->activityButton.panelOpen);
  ASSERT_TRUE(u.clickOn("BtnAct", &reached));
  EXPECT_EQ(reached, "BtnAct");
  EXPECT_FALSE(t->activityButton.panelOpen);
  EXPECT_FALSE(node("imgBgAct").activeSelf());
}

TEST(UiInputScript, ClickAndKeyLinesRunHeadlessAndSayWhatTheyReached) {
  const test::HeadlessTrace run = test::runScript("shell/scripts/keys.script", 8);
  ASSERT_EQ(run.status, 0);
  // Tab finds the start button, Enter presses it: the introduction begins.
  EXPECT_EQ(run.events("input", {"\"verb\":\"key\"", "\"key\":\"Tab\"", "\"ignored\":false"}).size(), 1u);
  EXPECT_EQ(run.events("select", {"BtnStart"}).size(), 1u);
  EXPECT_EQ(run.events("input", {"\"key\":\"Enter\"", "\"ignored\":false"}).size(), 1u);
  // A click on empty paper reaches nothing; one on the quick start button starts the tour.
  EXPECT_EQ(run.events("input", {"\"verb\":\"click\"", "\"value\":\"5 5\"", "\"ignored\":true"}).size(), 1u);
  EXPECT_EQ(
      run.events("input", {"\"verb\":\"click\"", "\"node\":\"BtnQuickstart\"", "\"ignored\":false"}).size(),
      1u);
  EXPECT_EQ(run.events("input", {"\"key\":\"M\"", "\"ignored\":false"}).size(), 1u);
}

}  // namespace
}  // namespace cr

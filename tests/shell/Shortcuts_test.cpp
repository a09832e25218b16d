// The keys that do more than move the selection, met through the UI model as users and scripts
// meet them: the arrows, W, A, S, D and the controller press the direction buttons while the
// practice offers them (and only then), Space pauses and resumes, and ? shows the card that lists
// the keys.
#include <functional>
#include <string>
#include <vector>

#include "app/Script.h"
#include "chakra/CentreCycle.h"
#include "shell/PauseButton.h"
#include "shell/RestartButton.h"
#include "shell/ShellFixture.h"
#include "shell/ShortcutsCard.h"
#include "shell/ExitPanel.h"

namespace cr {
namespace {

using test::TestApp;

bool act(TestApp& t, const std::string& verb, const std::string& target) {
  ScriptLine l;
  l.verb = verb;
  l.target = target;
  return ScriptPlayer::act(t.platform(), l);
}

bool shown(TestApp& t, const char* name) { return t.platform().scene.find(name).activeInHierarchy(); }

// Past the start page and the introduction, into the practice.
void practice(TestApp& t) {
  t.frames(5);
  ASSERT_TRUE(t.press("BtnStart"));
  t.frames(3);
  ASSERT_TRUE(t.press("BtnOptions"));
  ASSERT_TRUE(t.press("BtnOptions"));
  t.frames(1);
}

// On into the cycle's move period, when the direction buttons are offered.
void movePeriod(TestApp& t) {
  practice(t);
  for (int i = 0; i < 4000 && !shown(t, "BtnUp"); ++i) t.frames(1, 1.0f / 20);
  ASSERT_TRUE(shown(t, "BtnUp"));
  t.frames(2);
}

// The trace from now on, for `frames` frames after `input`, without the script's own input lines.
std::vector<std::string> traceAfter(TestApp& t, const std::function<bool()>& input, int frames = 40) {
  t.clearTrace();
  EXPECT_TRUE(input());
  t.frames(frames);
  std::vector<std::string> out;
  for (const std::string& l : t.platform().trace.lines())
    if (l.find("\"ev\":\"input\"") == std::string::npos) out.push_back(l);
  return out;
}

TEST(DirectionKeys, InTheMovePeriodEachArrowDoesWhatItsButtonDoes) {
  const struct {
    const char* button;
    const char* clip;  // the voice's invitation to follow, in either voice
    std::vector<std::string> keys;
    UiKey controller;  // what the stick and the pad send
  } directions[] = {
      {"BtnUp", "followUp", {"Up", "W"}, UiKey::Up},
      {"BtnDown", "followDown", {"Down", "S"}, UiKey::Down},
      {"BtnLeft", "followLeft", {"Left", "A"}, UiKey::Left},
      {"BtnRight", "followRight", {"Right", "D"}, UiKey::Right},
  };
  for (const auto& d : directions) {
    SCOPED_TRACE(d.button);
    TestApp pressed;
    movePeriod(pressed);
    const std::vector<std::string> want = traceAfter(pressed, [&] { return pressed.press(d.button); });
    ASSERT_FALSE(pressed.events("play", d.clip).empty()) << "the button plays its clip";
    const float chakraNum = pressed->cycle.chakraNum;

    for (const std::string& key : d.keys) {
      SCOPED_TRACE(key);
      TestApp t;
      movePeriod(t);
      EXPECT_EQ(traceAfter(t, [&] { return act(t, "key", key); }), want);
      EXPECT_EQ(t->cycle.chakraNum, chakraNum);
      EXPECT_EQ(t->cycle.dirColor, pressed->cycle.dirColor);
    }
    // The controller's stick and pad go through the queue the desktop fills.
    TestApp pad;
    movePeriod(pad);
    Platform& p = pad.platform();
    EXPECT_EQ(traceAfter(pad,
                         [&] {
                           p.ui.key(d.controller);
                           return p.ui.apply(p) == 1;
                         }),
              want);
  }
}

TEST(DirectionKeys, ElsewhereTheArrowsOnlyMoveTheSelection) {
  // In the practice outside the move period, and in the move period with the options card open
  // (it keeps the keys), the arrows move the selection and say nothing.
  const struct {
    const char* where;
    std::function<void(TestApp&)> open;
    const char* key;
  } cases[] = {
      {"the practice", [](TestApp& t) { practice(t); }, "Right"},
      {"the options over the move period",
       [](TestApp& t) {
         movePeriod(t);
         ASSERT_TRUE(t.press("BtnOptions"));
       },
       "Down"},
      {"the options over the move period, by W",
       [](TestApp& t) {
         movePeriod(t);
         ASSERT_TRUE(t.press("BtnOptions"));
       },
       "W"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    TestApp t;
    c.open(t);
    ASSERT_FALSE(HasFatalFailure());
    t.frames(2);
    const float chakraNum = t->cycle.chakraNum;
    const std::string before = t.platform().scene.selected().name();
    t.clearTrace();
    EXPECT_TRUE(act(t, "key", c.key));
    t.frames(10);
    EXPECT_NE(t.platform().scene.selected().name(), before);
    EXPECT_EQ(t.events("play", "follow"), std::vector<std::string>{});
    EXPECT_EQ(t->cycle.chakraNum, chakraNum);
  }
}

class Shortcuts : public test::ShellTest {
 protected:
  bool key(const char* name) {
    const bool ok = act(t, "key", name);
    t.frames(1);
    return ok;
  }
  std::string selected() { return t.platform().scene.selected().name(); }
  // A click at the middle of a node, as laid out now.
  bool clickOn(const char* name) {
    Platform& p = t.platform();
    p.ui.layout(p.scene);
    const Node n = node(name);
    const bool ok =
        n && p.ui.click(p, p.ui.placed().at(static_cast<size_t>(n.data()->index)).visible().centre());
    t.frames(1);
    return ok;
  }
};

TEST_F(Shortcuts, SpacePausesAndResumesHOpensHelpAndNeitherPressesTheSelection) {
  // Nothing to pause on the start page: Space does nothing there, Enter still starts.
  EXPECT_FALSE(key("Space"));
  EXPECT_TRUE(shown(t, "BtnStart"));
  ASSERT_TRUE(key("Tab"));
  ASSERT_EQ(selected(), "BtnStart");
  EXPECT_FALSE(key("Space"));
  EXPECT_TRUE(shown(t, "BtnStart")) << "Space pressed the selection";
  ASSERT_TRUE(key("Enter"));
  EXPECT_FALSE(shown(t, "BtnStart"));
  endIntroduction();
  t.frames(2);

  // With the selection on Restart, Space pauses and resumes; the selection stays where it was...
  t.platform().scene.select(node("BtnRestart"));
  t.clearTrace();
  EXPECT_TRUE(key("Space"));
  EXPECT_TRUE(t->pause.isPaused);
  EXPECT_EQ(timeScale(), 0.0f);
  EXPECT_EQ(node("BtnPauseLabel").text().text(), "Resume");
  EXPECT_TRUE(key("Space"));
  EXPECT_FALSE(t->pause.isPaused);
  EXPECT_EQ(timeScale(), 1.0f);
  EXPECT_FALSE(t->restartButton.restartPressed);
  EXPECT_EQ(selected(), "BtnRestart");
  // ...and the trace says the pause and the resume as presses of the button say them.
  EXPECT_EQ(t.events("text", "BtnPauseLabel").size(), 2u);
  // H opens the help page as the Help button does, and leaves the selection too.
  EXPECT_TRUE(key("H"));
  EXPECT_EQ(t.events("openUrl", "https://help.example.org/").size(), 1u);
  EXPECT_EQ(selected(), "BtnRestart");

  // Behind the exit-or-resume panel Space does nothing: the panel keeps the keys.
  keyFrame(Key::Escape);
  ASSERT_TRUE(t->exitPanel.exitResumePanelOn);
  EXPECT_FALSE(key("Space"));
  EXPECT_FALSE(t->pause.isPaused);
}

TEST_F(Shortcuts, QuestionMarkShowsTheKeysOnACardThatKeepsTheFocusAndClosesThreeWays) {
  ASSERT_TRUE(t.press("BtnStart"));
  t.frames(3);
  endIntroduction();
  t.frames(2);
  ASSERT_TRUE(clickOn("BtnPause")) << "the pointer reaches it while no card is open";
  ASSERT_TRUE(clickOn("BtnPause"));
  ASSERT_FALSE(t->pause.isPaused);
  t.frames(2);
  t.platform().scene.select(node("BtnRestart"));
  const struct {
    const char* how;
    std::function<void()> open, close;
  } ways[] = {
      {"? and ?", [&] { key("?"); }, [&] { key("?"); }},
      {"? and Escape", [&] { key("?"); }, [&] { key("Escape"); }},
      {"? and Close, by Enter", [&] { key("?"); }, [&] { key("Enter"); }},
      {"the options' button and Close",
       [&] {
         ASSERT_TRUE(t.press("BtnOptions"));
         ASSERT_TRUE(t.press("BtnShortcuts"));
       },
       [&] { ASSERT_TRUE(t.press("BtnShortcutsClose")); }},
  };
  for (const auto& w : ways) {
    SCOPED_TRACE(w.how);
    const std::string before = selected();
    w.open();
    t.frames(1);
    ASSERT_TRUE(shown(t, "ShortcutsCard"));
    ASSERT_TRUE(t->shortcutsCard.open);
    EXPECT_EQ(selected(), "BtnShortcutsClose");
    // The keys stay on the card: Tab, the arrows and Space reach nothing behind it.
    for (const char* k : {"Tab", "Left", "Up", "Shift+Tab", "Space", "Down"}) {
      key(k);
      EXPECT_EQ(selected(), "BtnShortcutsClose") << k;
    }
    // Nor does the pointer: the card's veil takes a click on the pause button behind it.
    EXPECT_FALSE(clickOn("BtnPause"));
    EXPECT_FALSE(t->pause.isPaused);
    w.close();
    t.frames(1);
    EXPECT_FALSE(shown(t, "ShortcutsCard"));
    EXPECT_FALSE(t->shortcutsCard.open);
    // Nothing else answered the key that closed it, and the selection is back where it was.
    EXPECT_FALSE(t->exitPanel.exitResumePanelOn);
    EXPECT_EQ(selected(), w.how == ways[3].how ? "BtnShortcuts" : before);
  }
  // Over the exit-or-resume panel, which holds the selection on its buttons, the card stays shut.
  keyFrame(Key::Escape);
  ASSERT_TRUE(t->exitPanel.exitResumePanelOn);
  key("?");
  EXPECT_FALSE(shown(t, "ShortcutsCard"));
}

}  // namespace
}  // namespace cr

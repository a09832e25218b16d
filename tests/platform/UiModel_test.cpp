// The UI model on a canvas of our own: which control a click reaches, where the keys move the
// selection, panels that keep it, dropdown lists and scroll views. Points are reference pixels,
// y up from the bottom edge, on the 1920 x 1080 canvas a headless platform has.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Platform.h"
#include "platform/UiModel.h"
#include "scene/BuildScene.h"

namespace cr {
namespace {

class UiModelTest : public ::testing::Test {
 protected:
  UiModelTest() { p.trace.setCapture(true); }

  // A node centred at `pos` (canvas pixels from the bottom-left corner) of `size`.
  Node place(const std::string& name, Vector2 pos, Vector2 size = {200, 100}, Node parent = {}) {
    return uiNode(p, name, parent, {0, 0}, pos, size);
  }
  Node button(const std::string& name, Vector2 pos, Vector2 size = {200, 100}, Node parent = {}) {
    Node n = place(name, pos, size, parent);
    p.scene.addButton(n).onClick.push_back([this, name] { clicks.push_back(name); });
    p.scene.addImage(n);
    return n;
  }
  Node card(const std::string& name, Vector2 pos, Vector2 size) {
    Node n = place(name, pos, size);
    p.scene.addImage(n).colour = {0, 0, 0, 0.8f};
    return n;
  }
  bool click(Vector2 at) { return p.ui.click(p, at); }
  bool key(UiKey k) { return p.ui.pressKey(p, k); }
  std::string selected() const { return p.scene.selected().name(); }
  const UiPlaced& placed(const std::string& name) const {
    const auto& nodes = p.scene.nodes();
    size_t i = 0;
    while (i + 1 < nodes.size() && nodes[i]->name != name) ++i;
    return p.ui.placed().at(i);
  }

  Platform p;
  std::vector<std::string> clicks;
};

TEST_F(UiModelTest, AClickReachesTheTopmostShownUsableControlUnderIt) {
  button("Open", {200, 900});
  button("Covered", {500, 900});
  card("Cover", {500, 900}, {300, 200});
  button("Off", {800, 900}).button().setInteractable(false);
  Node group = place("Group", {1100, 900});
  p.scene.addGroup(group).interactable = false;
  button("Grouped", {100, 50}, {200, 100}, group);
  Node parent = button("Parent", {1400, 900});
  p.scene.addImage(place("Inner", {100, 50}, {80, 40}, parent));
  Node faded = place("Faded", {1700, 900});
  p.scene.addGroup(faded).alpha = 0;
  button("UnderFaded", {100, 50}, {200, 100}, faded);
  button("Under", {200, 600});
  button("Over", {200, 600}).button().setInteractable(false);
  button("Below", {500, 600});
  place("Caption", {500, 600}, {400, 100});
  p.scene.addText(p.scene.find("Caption"), "a caption lets presses through");
  button("Hidden", {800, 600}).setActive(false);
  Node off = button("PictureOff", {1100, 600});
  off.image().setEnabled(false);
  button("BehindOff", {1100, 600});

  const struct {
    Vector2 at;
    const char* reaches;  // empty: nothing
  } cases[] = {
      {{200, 900}, "Open"},    {{500, 900}, ""},           {{800, 900}, ""}, {{1100, 900}, ""},
      {{1400, 900}, "Parent"}, {{1700, 900}, ""},          {{200, 600}, ""}, {{500, 600}, "Below"},
      {{800, 600}, ""},        {{1100, 600}, "BehindOff"}, {{50, 50}, ""},   {{-10, 900}, ""},
  };
  for (const auto& c : cases) {
    clicks.clear();
    Node reached;
    const bool took = p.ui.click(p, c.at, &reached);
    EXPECT_EQ(took, *c.reaches != 0) << c.at.x << "," << c.at.y;
    EXPECT_EQ(reached.name(), c.reaches) << c.at.x << "," << c.at.y;
    EXPECT_EQ(clicks, *c.reaches ? std::vector<std::string>{c.reaches} : std::vector<std::string>{});
    if (*c.reaches) {
      EXPECT_EQ(selected(), c.reaches) << "a click selects what it reaches";
    }
  }
  // The group lets presses through once it is interactable again.
  p.scene.find("Group").group().setInteractable(true);
  EXPECT_TRUE(click({1100, 900}));
  EXPECT_EQ(clicks.back(), "Grouped");
}

TEST_F(UiModelTest, PressSelectsAndClicksOnlyAButtonAUserCouldPressNow) {
  Node a = button("A", {200, 900});
  Node b = button("B", {500, 900});
  b.button().setInteractable(false);
  Node c = button("C", {800, 900});
  c.setActive(false);
  button("Covered", {1100, 900});
  card("Cover", {1100, 900}, {300, 200});
  Node faded = place("Faded", {1400, 900});
  p.scene.addGroup(faded).alpha = 0;
  button("UnderFaded", {100, 50}, {200, 100}, faded);
  Node locked = place("Locked", {1700, 900});
  p.scene.addGroup(locked).interactable = false;
  button("UnderLocked", {100, 50}, {200, 100}, locked);
  Node off = button("PictureOff", {200, 600});
  off.image().setEnabled(false);
  button("Outside", {200, 300});
  EXPECT_TRUE(p.ui.press(p, a));
  EXPECT_EQ(selected(), "A");
  for (const char* name : {"B", "C", "Covered", "UnderFaded", "UnderLocked", "PictureOff", "Missing"})
    EXPECT_FALSE(p.ui.press(p, p.scene.find(name))) << name;
  EXPECT_FALSE(p.ui.press(p, {}));
  EXPECT_EQ(clicks, std::vector<std::string>{"A"});
  EXPECT_EQ(selected(), "A");

  // While a panel is open only its own controls (and its members) can be pressed.
  Node opener = button("Opener", {1400, 300});
  Node panel = card("Panel", {960, 500}, {500, 300});
  p.scene.addPanel(panel).members.push_back(opener.data());
  button("Yes", {100, 50}, {200, 100}, panel);
  for (const char* name : {"A", "Outside"}) EXPECT_FALSE(p.ui.press(p, p.scene.find(name))) << name;
  EXPECT_TRUE(p.ui.press(p, p.scene.find("Yes")));
  EXPECT_TRUE(p.ui.press(p, opener));
  panel.setActive(false);
  EXPECT_TRUE(p.ui.press(p, p.scene.find("Outside")));

  // An open dropdown list takes a press anywhere else only to close: nothing else is pressed.
  Node d = place("Choice", {1000, 100}, {300, 72});
  p.scene.addDropdown(d, {"One", "Two"});
  ASSERT_TRUE(click({1000, 100}));
  ASSERT_NE(p.ui.openList(), nullptr);
  EXPECT_FALSE(p.ui.press(p, a));
  EXPECT_EQ(clicks, (std::vector<std::string>{"A", "Yes", "Opener", "Outside"}));
}

TEST_F(UiModelTest, TabWalksTheShownUncoveredControlsInOrderAndWraps) {
  button("One", {200, 900});
  button("Hidden", {500, 900}).setActive(false);
  button("Two", {800, 900});
  button("Covered", {1100, 900});
  card("Cover", {1100, 900}, {300, 200});
  button("Offscreen", {10000, 900});
  button("Off", {1400, 900}).button().setInteractable(false);
  button("Three", {1700, 900});
  std::vector<std::string> stops;
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(key(UiKey::Tab));
    stops.push_back(selected());
  }
  EXPECT_EQ(stops, (std::vector<std::string>{"One", "Two", "Three", "One"}));
  ASSERT_TRUE(key(UiKey::ShiftTab));
  EXPECT_EQ(selected(), "Three");
  // Enter presses the selected control, and only while a user could reach it.
  ASSERT_TRUE(key(UiKey::Enter));
  EXPECT_EQ(clicks, std::vector<std::string>{"Three"});
  p.scene.find("Three").button().setInteractable(false);
  EXPECT_FALSE(key(UiKey::Enter));
  p.scene.select(p.scene.find("Covered"));
  EXPECT_FALSE(key(UiKey::Enter)) << "a covered control is not pressed by the keys";
  EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(UiModelTest, ArrowsMoveToTheNearestControlThatWayAndStopAtTheEdge) {
  // A row of three over a wide one, with one a little off the row's line.
  button("Left", {300, 800});
  button("Middle", {700, 800});
  button("Right", {1100, 820});
  button("FarUpRight", {1500, 1000});
  button("Wide", {700, 500}, {900, 100});
  button("Corner", {1700, 200});
  const struct {
    const char* from;
    UiKey key;
    const char* to;  // the same as from: nothing that way
  } cases[] = {
      {"Left", UiKey::Right, "Middle"},  {"Middle", UiKey::Right, "Right"},
      {"Middle", UiKey::Left, "Left"},   {"Left", UiKey::Left, "Left"},
      {"Right", UiKey::D, "FarUpRight"}, {"Left", UiKey::Down, "Wide"},
      {"Right", UiKey::S, "Wide"},       {"Wide", UiKey::Up, "Middle"},
      {"Wide", UiKey::Right, "Corner"},  {"Corner", UiKey::W, "FarUpRight"},
      {"Wide", UiKey::Down, "Corner"},   {"FarUpRight", UiKey::A, "Right"},
  };
  for (const auto& c : cases) {
    p.scene.select(p.scene.find(c.from));
    EXPECT_EQ(key(c.key), std::string(c.from) != c.to) << c.from << " " << uiKeyName(c.key);
    EXPECT_EQ(selected(), c.to) << c.from << " " << uiKeyName(c.key);
  }
}

TEST_F(UiModelTest, AnOpenPanelKeepsTheKeysOnItsOwnControls) {
  button("Behind", {200, 900});
  Node opener = button("Opener", {500, 900});
  Node panel = card("Panel", {960, 500}, {800, 500});
  p.scene.addPanel(panel).members.push_back(opener.data());
  button("Yes", {800, 450});
  button("No", {1120, 450});
  button("Elsewhere", {1700, 100});
  std::vector<std::string> stops;
  for (int i = 0; i < 4; ++i) {
    key(UiKey::Tab);
    stops.push_back(selected());
  }
  EXPECT_EQ(stops, (std::vector<std::string>{"Opener", "Yes", "No", "Opener"}));
  p.scene.select(p.scene.find("No"));
  key(UiKey::Right);
  EXPECT_EQ(selected(), "No") << "nothing of the panel lies further right";
  // Closed, the panel lets the keys go everywhere again; the mouse was never held.
  EXPECT_TRUE(click({1700, 100}));
  panel.setActive(false);
  key(UiKey::Tab);
  EXPECT_EQ(selected(), "Behind");
}

TEST_F(UiModelTest, AShortcutPressesItsButtonOnlyWhileAUserCouldPressIt) {
  Node pause = button("Pause", {200, 900});
  pause.button().data()->shortcuts = {UiKey::Space};
  Node up = button("Up", {600, 200});
  up.button().data()->shortcuts = {UiKey::Up, UiKey::W};
  button("Other", {600, 500});
  p.scene.select(p.scene.find("Other"));

  // Space presses and leaves the selection; an arrow presses and takes the selection along.
  EXPECT_TRUE(key(UiKey::Space));
  EXPECT_TRUE(key(UiKey::W));
  EXPECT_EQ(clicks, (std::vector<std::string>{"Pause", "Up"}));
  EXPECT_EQ(selected(), "Up");
  // Not interactable or hidden: Space does nothing (it never presses the selection), and the arrow
  // moves the selection as it would anyway.
  clicks.clear();
  pause.button().setInteractable(false);
  up.setActive(false);
  p.scene.select(p.scene.find("Pause"));
  EXPECT_FALSE(key(UiKey::Space));
  EXPECT_TRUE(key(UiKey::Down));
  EXPECT_EQ(selected(), "Other");
  EXPECT_TRUE(clicks.empty());
  // Faded out it is still there for its key; under a picture drawn over it, it is not.
  pause.button().setInteractable(true);
  up.setActive(true);
  p.scene.addGroup(pause).alpha = 0;
  EXPECT_TRUE(key(UiKey::Space));
  EXPECT_EQ(clicks, (std::vector<std::string>{"Pause"}));
  clicks.clear();
  Node cover = card("Cover", {200, 900}, {300, 200});
  EXPECT_FALSE(key(UiKey::Space));
  EXPECT_TRUE(clicks.empty());
  cover.setActive(false);
  // Behind an open panel neither acts; a button of the panel's own does.
  Node panel = card("Panel", {1400, 500}, {600, 400});
  p.scene.addPanel(panel);
  Node close = button("Close", {300, 200}, {200, 100}, panel);
  EXPECT_FALSE(key(UiKey::Space));
  EXPECT_TRUE(clicks.empty());
  close.button().data()->shortcuts = {UiKey::Up};
  EXPECT_TRUE(key(UiKey::Up));
  EXPECT_EQ(clicks, (std::vector<std::string>{"Close"}));
}

TEST_F(UiModelTest, ADropdownListOpensMovesPicksAndClosesByKeysAndPointer) {
  Node d = place("Choice", {400, 800}, {300, 72});
  p.scene.addDropdown(d, {"One", "Two", "Three", "Four"});
  std::vector<int> told;
  d.dropdown().onValueChanged([&told](int v) { told.push_back(v); });
  button("Below", {400, 700});

  p.scene.select(d);
  ASSERT_TRUE(key(UiKey::Enter));
  ASSERT_NE(p.ui.openList(), nullptr);
  EXPECT_EQ(p.ui.openList()->highlight, 0);
  // The list opens below the dropdown and over the button there, which it keeps from the keys.
  EXPECT_LT(p.ui.openList()->box.y1, 800.0f);
  key(UiKey::Down);
  key(UiKey::Down);
  key(UiKey::Up);
  key(UiKey::Tab);
  EXPECT_EQ(p.ui.openList()->highlight, 2);
  EXPECT_FALSE(key(UiKey::Left));
  ASSERT_TRUE(key(UiKey::Enter));
  EXPECT_EQ(p.ui.openList(), nullptr);
  EXPECT_EQ(told, std::vector<int>{2});

  // Escape closes the list without picking, and is then not the program's.
  key(UiKey::Enter);
  key(UiKey::Down);
  EXPECT_TRUE(key(UiKey::Escape));
  EXPECT_EQ(p.ui.openList(), nullptr);
  EXPECT_FALSE(p.input.keyDown(Key::Escape));
  EXPECT_TRUE(key(UiKey::Escape));
  EXPECT_TRUE(p.input.keyDown(Key::Escape)) << "with no list open the key is the program's";

  // By pointer: a click opens it, a click on a row picks, a click outside only closes.
  EXPECT_TRUE(click({400, 800}));
  const UiList* list = p.ui.openList();
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(click(list->row(3).centre()));
  EXPECT_EQ(told, (std::vector<int>{2, 3}));
  EXPECT_TRUE(click({400, 800}));
  clicks.clear();
  EXPECT_TRUE(click({1500, 100}));
  EXPECT_EQ(p.ui.openList(), nullptr);
  EXPECT_TRUE(clicks.empty());
  EXPECT_EQ(d.dropdown().value(), 3);
  // A list whose dropdown goes away closes.
  click({400, 800});
  d.setActive(false);
  p.ui.layout(p.scene);
  EXPECT_EQ(p.ui.openList(), nullptr);
}

TEST_F(UiModelTest, QueuedPointerInputActsOnlyWhenApplied) {
  button("A", {300, 300});
  p.ui.pointerMove({300, 300});
  p.ui.layout(p.scene);
  EXPECT_TRUE(placed("A").hovered);
  p.ui.pointerDown({300, 300});
  p.ui.pointerUp({300, 300});
  EXPECT_TRUE(clicks.empty());
  EXPECT_EQ(p.ui.apply(p), 1);
  EXPECT_EQ(clicks, std::vector<std::string>{"A"});
  // Pressed on one control and let go over another: no click.
  button("B", {700, 300});
  p.ui.pointerDown({300, 300});
  p.ui.pointerUp({700, 300});
  EXPECT_EQ(p.ui.apply(p), 0);
  EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(UiModelTest, WheelAndPageKeysScrollAViewWithMoreThanItHolds) {
  Node view = place("View", {960, 540}, {400, 300});
  p.scene.addScrollView(view).contentHeight = 900;
  place("Content", {200, 150}, {380, 900}, view);
  p.ui.wheel({960, 540}, -1);
  EXPECT_EQ(p.ui.apply(p), 1);
  const float afterWheel = view.scrollView().verticalNormalizedPosition();
  EXPECT_NEAR(afterWheel, 1.0f - 90.0f / 600.0f, 1e-5);
  p.ui.wheel({100, 100}, -1);  // not over the view
  EXPECT_EQ(p.ui.apply(p), 0);
  EXPECT_TRUE(key(UiKey::PageUp));
  EXPECT_FLOAT_EQ(view.scrollView().verticalNormalizedPosition(), 1.0f);
  EXPECT_FALSE(key(UiKey::PageUp)) << "already at the top";
  EXPECT_TRUE(key(UiKey::PageDown));
  EXPECT_NEAR(view.scrollView().verticalNormalizedPosition(), 1.0f - 270.0f / 600.0f, 1e-5);
}

TEST(UiKeys, EveryNameReadsBackAndUnknownOnesDoNot) {
  for (std::string_view name :
       {"Tab", "Shift+Tab", "Enter",  "Space", "Up",  "Down", "Left", "Right", "W",      "A",
        "S",   "D",         "Escape", "Back",  "F11", "M",    "H",    "?",     "PageUp", "PageDown"}) {
    UiKey k;
    ASSERT_TRUE(parseUiKey(name, k)) << name;
    EXPECT_EQ(uiKeyName(k), name);
  }
  UiKey k;
  for (std::string_view name : {"tab", "Return", "", "F12", "Shift+Enter"})
    EXPECT_FALSE(parseUiKey(name, k)) << name;
}

}  // namespace
}  // namespace cr

// The shell's scene objects, in three layers, since controls draw in creation order:
//  - on the introduction (over its cover, under the start screen): the corner toolbar with the
//    options menu, quick start and quick calm, the desktop quit button, all on the safe-area panel;
//  - on the start screen: the start and guided-start buttons and the rules picture;
//  - over everything: the exit-or-resume panel.
#include <string>
#include <vector>

#include "platform/UiKey.h"
#include "scene/BuildScene.h"
#include "scene/ShellWidgets.h"

namespace cr {

namespace shellui {

void stretch(Node n) {
  if (RectData* r = n.rect().data()) {
    r->anchorMin = {0, 0};
    r->anchorMax = {1, 1};
    r->anchoredPosition = {0, 0};
    r->sizeDelta = {0, 0};
  }
}

TextData& text(Platform& p, std::string_view name, Node parent, Vector2 anchor, Vector2 pos, Vector2 size,
               std::string_view value, float fontSize, Colour colour) {
  TextData& t = p.scene.addText(uiNode(p, name, parent, anchor, pos, size), value);
  t.fontSize = fontSize;
  t.colour = colour;
  return t;
}

ImageData& card(Platform& p, std::string_view name, Node parent, Vector2 anchor, Vector2 pos, Vector2 size,
                Colour colour) {
  ImageData& i = p.scene.addImage(uiNode(p, name, parent, anchor, pos, size));
  i.colour = colour;
  return i;
}

Node button(Platform& p, std::string_view name, Node parent, Vector2 anchor, Vector2 pos, Vector2 size,
            std::string_view label, float fontSize, Colour colour) {
  Node b = uiNode(p, name, parent, anchor, pos, size);
  ButtonData& d = p.scene.addButton(b);
  d.colours.normal = colour;
  // Lit: a quarter of the way to white, and half way to solid.
  Colour lit = Colour::lerp(colour, {1, 1, 1, 1}, 0.25f);
  lit.a = colour.a + (1 - colour.a) * 0.5f;
  d.colours.highlighted = d.colours.selected = lit;
  p.scene.addImage(b).colour = colour;
  // Named after its button, so the trace tells the labels apart.
  text(p, std::string(name) + "Label", b, {0.5f, 0.5f}, {}, {size.x - 12, size.y - 8}, label, fontSize);
  return b;
}

Node optionsCard(Platform& p) {
  if (Node card = p.scene.find("OptionsCard")) return card;
  constexpr float kHeight = 2 * kCardPad + kOptionsRows * kOptionsRowPitch - kBarGap;
  constexpr float kWidth = 2 * kCardPad + 2 * kOptionsWide + kBarGap;
  Node card = uiNode(p, "OptionsCard", {}, {1, 1},
                     {-(kBarMargin + kWidth * 0.5f), kOptionsTop - kHeight * 0.5f}, {kWidth, kHeight});
  p.scene.addImage(card).colour = kCard;
  card.setActive(false);  // the options button shows it
  return card;
}

PictureArea optionsCardArea(const Scene& scene, const UiModel& ui) {
  const Node card = scene.find("OptionsCard");
  const Vector2 size = ui.canvasSize();
  if (!card || !(size.x > 0 && size.y > 0)) return {};
  const int i = card.data()->index;
  if (i < 0 || static_cast<size_t>(i) >= ui.placed().size() || !ui.placed()[i].shown || ui.drawnAlpha(i) <= 0)
    return {};
  const UiRect r = ui.placed()[i].visible();
  if (r.empty()) return {};
  return {r.x0 / size.x, r.x1 / size.x, r.y0 / size.y, r.y1 / size.y};
}

Node optionsToggle(Platform& p, std::string_view name, Vector2 cell, std::string_view label, bool on) {
  Node n = uiNode(p, name, optionsCard(p), {1, 1}, inOptionsCard(cell), {kOptionsWide, kBarButton.y});
  p.scene.addToggle(n, on);
  p.scene.addImage(n).colour = kButton;
  constexpr float kLabelLeft = 56, kLabelWidth = kOptionsWide - kLabelLeft - 8;
  TextData& t = text(p, std::string(name) + "Label", n, {0, 0.5f}, {kLabelLeft + kLabelWidth * 0.5f, 0},
                     {kLabelWidth, 48}, label, kControlPx);
  t.align = TextAlign::Left;
  return n;
}

Node optionsWideButton(Platform& p, std::string_view name, int row, std::string_view label) {
  const Vector2 left = optionsCell(0, row), right = optionsCell(1, row);
  return button(p, name, optionsCard(p), {1, 1}, inOptionsCard({(left.x + right.x) * 0.5f, left.y}),
                {2 * kOptionsWide + kBarGap, kBarButton.y}, label);
}

}  // namespace shellui

namespace {

using namespace shellui;

constexpr Vector2 kTopLeft{0, 1};
constexpr Vector2 kTopRight{1, 1};

constexpr Colour kAccent{0.98f, 0.86f, 0.58f, 1};  // the keys' names, a soft gold

// The shortcuts card's rows: the keys, and what they do.
struct Shortcut {
  const char* keys;
  const char* does;
};
constexpr Shortcut kShortcuts[] = {
    {"<b>Arrows · W A S D</b>", "Move your awareness while the direction buttons show"},
    {"<b>Arrows · Tab</b>", "Elsewhere, move between the buttons"},
    {"<b>Shift+Tab</b>", "Move back to the button before"},
    {"<b>Enter</b>", "Press the highlighted button"},
    {"<b>Space</b>", "Pause and resume the practice"},
    {"<b>M</b>", "Mute and unmute all sound"},
    {"<b>H</b>", "Open the help page"},
    {"<b>F11</b>", "Full screen on and off"},
    {"<b>Escape</b>", "Options, and leave or resume; closes a list or this card"},
    {"<b>Page Up · Page Down</b>", "Scroll a long text"},
    {"<b>?</b>", "Show or hide this card"},
    {"<b>Controller</b>", "Stick and pad as the arrows, A presses, Start is Escape"},
};

bool isDesktop(PlatformId id) {
  return id == PlatformId::Linux || id == PlatformId::Windows || id == PlatformId::MacOS;
}

}  // namespace

void buildShellIntroContent(Platform& p, const SceneConfig& c) {
  Scene& s = p.scene;
  // The panel that holds the shell's controls; its anchors follow the screen's safe area.
  Node panel = uiNode(p, "SafeArea", {}, {0.5f, 0.5f}, {}, {1920, 1080});
  stretch(panel);

  // The bar: pause and restart at the left, options in the program group at the right.
  button(p, "BtnOptions", panel, kTopRight, {barX(BarSlotRight::Options), kBarY}, kBarButton, "Options");
  button(p, "BtnPause", panel, kTopLeft, {barX(BarSlot::Pause), kBarY}, kBarButton, "Pause")
      .button()
      .data()
      ->shortcuts = {UiKey::Space};
  button(p, "BtnRestart", panel, kTopLeft, {barX(BarSlot::Restart), kBarY}, kBarButton, "Restart");

  // The options menu's own entries, the card's left column: a list that a remote can scroll
  // through. The card's right column holds the sky, activity and sound controls.
  optionsCard(p);
  const Vector2 top = optionsCell(0, 0);
  constexpr float kMenuHeight = 3 * kOptionsRowPitch - kBarGap;  // its three entries
  Node menu = uiNode(p, "OptionsMenu", panel, kTopRight,
                     {top.x, top.y + kBarButton.y * 0.5f - kMenuHeight * 0.5f}, {kOptionsWide, kMenuHeight});
  s.addScrollView(menu);
  const struct {
    const char* name;
    const char* label;
  } kEntries[] = {{"BtnSleepTimer", "Sleep Timer"},
                  {"BtnStartFlow", "Flow Routine"},
                  {"BtnGuidedRoutine", "Guided Routine"}};
  for (int i = 0; i < 3; ++i)
    button(p, kEntries[i].name, menu, {0.5f, 1},
           {0, -kBarButton.y * 0.5f - kOptionsRowPitch * static_cast<float>(i)}, {kOptionsWide, kBarButton.y},
           kEntries[i].label);
  // While the card is open the keys stay on its controls and the options button that closes it.
  s.addPanel(optionsCard(p)).members.push_back(s.find("BtnOptions").data());

  // The settings on the card's lower rows, its children, so they come and go with it: the caption
  // size and the sound levels, then whether the controls stay shown while the practice runs and
  // reduced motion. The options button sets them from what the last run remembered and acts on
  // them; the desktop remembers them for the next run.
  Node card = optionsCard(p);
  const Vector2 cellSize{kOptionsWide, kBarButton.y};
  Node captions = uiNode(p, "DdownCaptionSize", card, kTopRight, inOptionsCard(optionsCell(0, 3)), cellSize);
  s.addDropdown(captions, {"Captions: Small", "Captions: Medium", "Captions: Large"}).value = 1;
  s.addImage(captions).colour = kButton;
  optionsToggle(p, "TogAlwaysShowControls", optionsCell(0, kOptionsSettingsRow), "Keep Controls Shown");
  optionsToggle(p, "TogReducedMotion", optionsCell(1, kOptionsSettingsRow), "Reduced Motion");
  buildJournalOptions(p);

  // The three levels of the sound, in steps of a tenth; the options button applies them.
  const struct {
    const char* name;
    const char* label;
    int column, row;
  } kLevels[] = {{"DdownVoiceLevel", "Voice", 1, 3},
                 {"DdownSoundscapeLevel", "Soundscape", 0, 4},
                 {"DdownBellLevel", "Bell", 1, 4}};
  for (const auto& level : kLevels) {
    std::vector<std::string> steps;
    for (int percent = 0; percent <= 100; percent += 10)
      steps.push_back(std::string(level.label) + " " + std::to_string(percent) + "%");
    Node n =
        uiNode(p, level.name, card, kTopRight, inOptionsCard(optionsCell(level.column, level.row)), cellSize);
    s.addDropdown(n, std::move(steps)).value = 10;
    s.addImage(n).colour = kButton;
  }

  // Across the card's last row: the list of the keys.
  optionsWideButton(p, "BtnShortcuts", kOptionsRows - 1, "Keyboard Shortcuts");

  // Quick start and quick calm flank the introduction's tour buttons, on its card in the middle
  // (150 above the bottom of the 1080 layout).
  button(p, "BtnQuickstart", panel, {0.5f, 0.5f}, {-520, 150 - 540}, {310, 80}, "Quick Start", kControlPx, kVioletButton);
  button(p, "BtnQuickCalm", panel, {0.5f, 0.5f}, {520, 150 - 540}, {310, 80}, "Quick Calm", kControlPx, kVioletButton);

  // Only a desktop has a quit button; phones and the television box leave through the system.
  if (isDesktop(c.platform))
    button(p, "BtnMacQuit", panel, kTopRight, {barX(BarSlotRight::Quit), kBarY}, kBarButton, "Quit");
}

void buildShellContent(Platform& p, const SceneConfig& c) {
  (void)c;
  Scene& s = p.scene;
  // On the start screen, under its title band: the rules picture on the left, the two ways to
  // begin on the right. The picture belongs to the white page and goes with it.
  Node white = s.find("WhiteBG");
  Node rules = uiNode(p, "Rules", white, kOnStartPage, {-330, 290 - kStartMiddle}, {500, 500});
  s.addImage(rules);
  button(p, "BtnStart", {}, kOnStartPage, {330, 350 - kStartMiddle}, {440, 100}, "Start", kTitleActionPx,
         kVioletButton);
  button(p, "BtnStartGuided", {}, kOnStartPage, {330, 220 - kStartMiddle}, {440, 100}, "Guided Start",
         kTitleActionPx, kVioletButton);
  // Put away at start-up.
  uiNode(p, "BtnStartHide", {}, kOnStartPage, {330, 90 - kStartMiddle}, {440, 80});
  buildJournalStartButton(p);
}

void buildShellOverlayContent(Platform& p, const SceneConfig& c) {
  (void)c;
  // The control bar, whose buttons the content above made: the UI lays them out as one row that
  // closes up round the hidden ones and folds to icons in a narrow window.
  UiBar bar;
  auto group = [&](std::initializer_list<const char*> names) {
    std::vector<const NodeData*> buttons;
    for (const char* n : names)
      if (Node b = p.scene.find(n)) buttons.push_back(b.data());
    return buttons;
  };
  bar.left = {group({"BtnPause", "BtnRestart"}), group({"BtnAct", "BtnPerson", "BtnSit"})};
  bar.right = {group({"BtnMacQuit", "BtnExplain", "BtnOptions"})};
  bar.button = kBarButton;
  bar.centreY = -kBarY;
  bar.margin = kBarMargin;
  bar.gap = kBarGap;
  bar.groupGap = kGroupGap;
  p.ui.setBar(std::move(bar));

  // The options card, which in a window taller than wide stacks its controls in one column.
  UiStack stack;
  stack.card = optionsCard(p).data();
  const struct {
    const char* name;
    int rows;
  } kColumn[] = {{"OptionsMenu", 3},          {"BtnSkybox", 1},          {"DdownPosture", 1},
                 {"BtnSound", 1},             {"DdownCaptionSize", 1},   {"DdownVoiceLevel", 1},
                 {"DdownSoundscapeLevel", 1}, {"DdownBellLevel", 1},     {"TogAlwaysShowControls", 1},
                 {"TogReducedMotion", 1},     {"TogKeepJournal", 1},     {"TogShowStreaks", 1},
                 {"BtnOptionsJournal", 1},    {"BtnShortcuts", 1}};
  for (const auto& e : kColumn)
    if (Node n = p.scene.find(e.name)) stack.entries.push_back({n.data(), e.rows});
  stack.cellWidth = kOptionsWide;
  stack.rowPitch = kOptionsRowPitch;
  stack.gap = kBarGap;
  stack.pad = kCardPad;
  stack.corner = {-kBarMargin, kOptionsTop};
  p.ui.setStack(std::move(stack));

  // The exit-or-resume panel, over everything; its component hides it at start-up. The keys stay
  // on its two buttons while it shows.
  card(p, "ImgBgExitResume", {}, {0.5f, 0.5f}, {}, {840, 380});
  p.scene.addPanel(p.scene.find("ImgBgExitResume"));
  TextData& t = text(p, "txtExitResume", {}, {0.5f, 0.5f}, {0, 70}, {760, 150},
                     "Would you like to leave,\nor resume your practice?", 44);
  t.shadow = true;
  button(p, "btnExit", {}, {0.5f, 0.5f}, {-180, -95}, {300, 90}, "Exit", kAnswerPx, kVioletButton);
  button(p, "btnResume", {}, {0.5f, 0.5f}, {180, -95}, {300, 90}, "Resume", kAnswerPx, kVioletButton);

  // The card that lists the keys, over everything and on a veil that dims the room and keeps the
  // pointer off what lies behind: ? or the options' Keyboard Shortcuts button opens it; ?, Escape
  // and its Close button close it. The keys stay on its button while it shows.
  constexpr float kRowPitch = 48, kKeysRight = -150;
  constexpr Vector2 kSize{1240, 840};
  Node keys = uiNode(p, "ShortcutsCard", {}, {0.5f, 0.5f}, {}, {1920, 1080});
  stretch(keys);
  p.scene.addImage(keys).colour = {0.02f, 0.02f, 0.06f, 0.45f};
  p.scene.addPanel(keys);
  Node frame = uiNode(p, "ShortcutsFrame", keys, {0.5f, 0.5f}, {0, 30}, kSize);
  p.scene.addImage(frame).colour = kCard;
  text(p, "txtShortcutsTitle", frame, {0.5f, 1}, {0, -68}, {kSize.x - 2 * kCardPad, 70},
       "<b>Keyboard Shortcuts</b>", 44);
  int row = 0;
  for (const Shortcut& k : kShortcuts) {
    const float y = -140 - kRowPitch * static_cast<float>(row);
    const std::string n = std::to_string(row++);
    text(p, "txtShortcutKey" + n, frame, {0.5f, 1}, {kKeysRight - 170, y}, {340, kRowPitch}, k.keys, 28,
         kAccent)
        .align = TextAlign::Right;
    text(p, "txtShortcutDoes" + n, frame, {0.5f, 1}, {kKeysRight + 40 + 360, y}, {720, kRowPitch}, k.does, 28)
        .align = TextAlign::Left;
  }
  button(p, "BtnShortcutsClose", frame, {0.5f, 0}, {0, 66}, {300, 80}, "Close", kControlPx, kVioletButton);
  keys.setActive(false);
}

}  // namespace cr

// The look of the shell's and the routines' controls: calm dark cards with light lettering, the
// same family as the view buttons. Defined in ShellContent.cpp.
#pragma once

#include <string_view>

#include "platform/Framing.h"
#include "platform/Platform.h"

namespace cr::shellui {

constexpr Colour kInk{0.96f, 0.95f, 0.92f, 1};
constexpr Colour kCard{0.08f, 0.07f, 0.16f, 1};  // opaque: nothing behind shows through its text
constexpr Colour kButton{0.10f, 0.10f, 0.16f, 0.72f};    // over the scene
constexpr Colour kVioletButton{0.24f, 0.20f, 0.42f, 1};  // on the white start page and the panels

// The type scale of the controls, one size for each role: every control's label on the bar, the
// cards, the panels and the practice; the exit question's two answers; the start page's two title
// actions.
constexpr float kControlPx = 28;
constexpr float kAnswerPx = 36;
constexpr float kTitleActionPx = 40;

// The control bar along the top edge, one row of same-sized buttons in three groups: the session
// (pause, restart) and the practice (activity, figures, sit / stand) from the left, the program
// (options, help, quit) from the right. Reference pixels, y from the top edge (anchors at the top).
constexpr Vector2 kBarButton{180, 60};
constexpr float kBarY = -52;      // centre of the row
constexpr float kBarMargin = 40;  // from the left and right edges
constexpr float kBarGap = 12;     // between the buttons of a group
constexpr float kGroupGap = 44;   // between two groups
enum class BarSlot { Pause, Restart, Activity, Figures, SitStand };
enum class BarSlotRight { Quit, Help, Options };
// Centre x of a slot: from the left edge, or (negative) from the right edge.
constexpr float barX(BarSlot s) {
  const int i = static_cast<int>(s);
  return kBarMargin + kBarButton.x * 0.5f + static_cast<float>(i) * (kBarButton.x + kBarGap) +
         (i >= static_cast<int>(BarSlot::Activity) ? kGroupGap - kBarGap : 0.0f);
}
constexpr float barX(BarSlotRight s) {
  return -(kBarMargin + kBarButton.x * 0.5f +
           static_cast<float>(static_cast<int>(s)) * (kBarButton.x + kBarGap));
}

// The options card hangs under the program group, right-aligned with the bar: two columns of
// controls of the bar's size. Reference pixels from the top-right corner.
constexpr float kCardPad = 24;
constexpr float kOptionsTop = kBarY - kBarButton.y * 0.5f - 18;  // the card's top edge
constexpr float kOptionsRowPitch = kBarButton.y + kBarGap;
constexpr float kOptionsWide = 300;  // width of a control in the card: its longest label at 28
// Centre of the control in column c (0 left, 1 right) and row r (0 at the top) of the card.
constexpr Vector2 optionsCell(int c, int r) {
  return {
      -(kBarMargin + kCardPad + kOptionsWide * 0.5f) - static_cast<float>(1 - c) * (kOptionsWide + kBarGap),
      kOptionsTop - kCardPad - kBarButton.y * 0.5f - static_cast<float>(r) * kOptionsRowPitch};
}
// Rows 0 to 2: the menu's entries and the practice's options; rows 3 and 4: the caption size and
// the sound levels; row 5: the two toggles of the practice's look; row 6: the journal's two
// toggles; row 7: the journal page; the last row: the list of the keys. An entry added to the card
// takes a new row above the last, with kOptionsRows one more.
constexpr int kOptionsSettingsRow = 5;
constexpr int kOptionsJournalRow = 6;
constexpr int kOptionsRows = 9;
// A cell's centre relative to the card's top-right corner, for a control that is the card's child.
constexpr Vector2 inOptionsCard(Vector2 cell) { return {cell.x + kBarMargin, cell.y - kOptionsTop}; }

// The activity panel's card, which the introduction's description shares ("imgBgAct"): centred,
// and below the control bar and the routine count-down, so no control that still works lies
// under it.
constexpr Vector2 kActivityCard{0, -55};
constexpr Vector2 kActivityCardSize{1300, 630};

// The start page keeps together about the middle of the window, whatever its shape: its band,
// title, picture and buttons are anchored there, with heights given from the bottom of the
// 1080-high layout less kStartMiddle.
constexpr Vector2 kOnStartPage{0.5f, 0.5f};
constexpr float kStartMiddle = 540;
constexpr float kStartBandY = 0.66f * 1080 - kStartMiddle;  // the title band's middle

// A button under `parent` (the canvas when empty) with its background and a centred label as its
// first child.
Node button(Platform& p, std::string_view name, Node parent, Vector2 anchor, Vector2 pos, Vector2 size,
            std::string_view label, float fontSize = kControlPx, Colour colour = kButton);
// A text under `parent`.
TextData& text(Platform& p, std::string_view name, Node parent, Vector2 anchor, Vector2 pos, Vector2 size,
               std::string_view value, float fontSize, Colour colour = kInk);
// The options card's background, the size of its rows; under the controls it holds.
Node optionsCard(Platform& p);
// The part of the picture the options card takes while it shows, as `ui` last laid it out: the
// figures give way to it. Empty while it is closed.
PictureArea optionsCardArea(const Scene& scene, const UiModel& ui);
// A toggle of the options card in the cell centred at `cell` (from optionsCell), the box at its
// left and its label beside it.
Node optionsToggle(Platform& p, std::string_view name, Vector2 cell, std::string_view label, bool on = false);
// A button of the options card across both columns of row `row`.
Node optionsWideButton(Platform& p, std::string_view name, int row, std::string_view label);
// A plain picture (a card when no sprite is given).
ImageData& card(Platform& p, std::string_view name, Node parent, Vector2 anchor, Vector2 pos, Vector2 size,
                Colour colour = kCard);
// Makes `n` fill its parent.
void stretch(Node n);

}  // namespace cr::shellui

// The practice journal's scene objects: its page (a card on a veil over everything, like the
// shortcuts card), the start page's button that opens it, and the options card's two toggles and
// the button that opens it there. The buttons are made with their neighbours, the page last: a
// panel keeps the keys on whatever is drawn over it, so nothing but the page may come after it. The page is built with every bar at its full height; its
// component scales them to the journal when it opens the page.
#include <string>

#include "platform/ChakraCatalogue.h"
#include "platform/Journal.h"
#include "scene/BuildScene.h"
#include "scene/ShellWidgets.h"

namespace cr {

namespace {

using namespace shellui;

constexpr Colour kSoftInk{0.80f, 0.78f, 0.88f, 1};       // captions and the quieter lines
constexpr Colour kTrack{0.96f, 0.95f, 1.0f, 0.07f};      // the slot behind a bar
constexpr Colour kDayBar{0.66f, 0.60f, 0.95f, 0.88f};    // a day's minutes, the violet of the controls lit
constexpr Colour kTodayBar{0.98f, 0.86f, 0.58f, 0.95f};  // today, in the gold of the shortcuts' keys

constexpr Vector2 kPageSize{1180, 940};  // fits a 1280 x 720 window and a portrait 1080 x 1350 one
constexpr float kChartWidth = 1008;
constexpr float kDayPitch = kChartWidth / kJournalChartDays, kDayWidth = 24;
constexpr float kChartBottom = -500, kChartHeight = 200;  // from the card's top edge
constexpr float kCentrePitch = kChartWidth / 7, kCentreWidth = 64;
constexpr float kCentresBottom = -716, kCentresHeight = 104;

// A bar standing on `bottom` (from the card's top), with its track behind it.
void bar(Platform& p, Node frame, const std::string& name, float x, float bottom, Vector2 size,
         Colour colour) {
  for (const auto& [n, c] : {std::pair{name + "Track", kTrack}, std::pair{name, colour}}) {
    Node b = uiNode(p, n, frame, {0.5f, 1}, {x, bottom}, size);
    b.rect().data()->pivot = {0.5f, 0};
    p.scene.addImage(b).colour = c;
  }
}

TextData& line(Platform& p, Node frame, std::string_view name, float y, float height, float fontSize,
               Colour colour, TextAlign align = TextAlign::Center, float width = kPageSize.x - 80) {
  TextData& t = text(p, name, frame, {0.5f, 1}, {0, y}, {width, height}, "", fontSize, colour);
  t.align = align;
  return t;
}

}  // namespace

void buildJournalOptions(Platform& p) {
  // Whether a journal is kept and whether the page counts days in a row, and the page itself.
  optionsToggle(p, "TogKeepJournal", optionsCell(0, kOptionsJournalRow), "Keep a Journal", true);
  optionsToggle(p, "TogShowStreaks", optionsCell(1, kOptionsJournalRow), "Show Streaks");
  optionsWideButton(p, "BtnOptionsJournal", kOptionsJournalRow + 1, "Practice Journal");
}

void buildJournalStartButton(Platform& p) {
  // Under the two ways to begin; a child of the white page, it goes with it.
  button(p, "BtnJournal", p.scene.find("WhiteBG"), kOnStartPage, {330, 100 - kStartMiddle}, {440, 76},
         "Practice Journal", kControlPx, kVioletButton);
}

void buildJournalContent(Platform& p, const SceneConfig& c) {
  (void)c;
  Scene& s = p.scene;
  // The page, over everything, on a veil that dims the room and keeps the pointer off what lies
  // behind. The keys stay on its Close button while it shows.
  Node page = uiNode(p, "JournalPage", {}, {0.5f, 0.5f}, {}, {1920, 1080});
  stretch(page);
  s.addImage(page).colour = {0.02f, 0.02f, 0.06f, 0.45f};
  s.addPanel(page);
  // A little below the middle, so that opened from the start page it hides the picture and the
  // buttons there (down to 500 under the middle) instead of showing their lower edges under it.
  Node frame = uiNode(p, "JournalFrame", page, {0.5f, 0.5f}, {0, -36}, kPageSize);
  Colour opaque = kCard;  // a card that holds text lets nothing show through
  opaque.a = 1;
  s.addImage(frame).colour = opaque;

  text(p, "txtJournalTitle", frame, {0.5f, 1}, {0, -62}, {kPageSize.x - 80, 70}, "<b>Practice Journal</b>",
       44);
  line(p, frame, "txtJournalWeek", -134, 46, 32, kInk);
  line(p, frame, "txtJournalLast", -180, 40, 26, kSoftInk);
  line(p, frame, "txtJournalStreak", -218, 36, 24, kTodayBar);

  // Minutes a day over the last four weeks, today at the right.
  line(p, frame, "txtJournalChartCaption", -266, 36, 24, kSoftInk, TextAlign::Left, kChartWidth).text =
      "Minutes a day, the last four weeks";
  line(p, frame, "txtJournalChartScale", -266, 36, 22, kSoftInk, TextAlign::Right, kChartWidth);
  for (int d = 0; d < kJournalChartDays; ++d) {
    const float x = -kChartWidth * 0.5f + kDayPitch * (static_cast<float>(d) + 0.5f);
    bar(p, frame, "ImgJournalDay" + std::to_string(d), x, kChartBottom, {kDayWidth, kChartHeight},
        d == kJournalChartDays - 1 ? kTodayBar : kDayBar);
  }
  // A date under the first day of each week, and "Today" under the last.
  for (int w = 0; w < 4; ++w) {
    const float x = -kChartWidth * 0.5f + kDayPitch * static_cast<float>(7 * w) + 70;
    text(p, "txtJournalDate" + std::to_string(w), frame, {0.5f, 1}, {x, kChartBottom - 24}, {140, 32}, "", 22,
         kSoftInk)
        .align = TextAlign::Left;
  }
  text(p, "txtJournalToday", frame, {0.5f, 1}, {kChartWidth * 0.5f - 70, kChartBottom - 24}, {140, 32},
       "Today", 22, kTodayBar)
      .align = TextAlign::Right;

  // The centres visited over the same weeks, each in its own colour, softened.
  line(p, frame, "txtJournalCentresCaption", -570, 36, 24, kSoftInk, TextAlign::Left, kChartWidth).text =
      "Centres visited, the last four weeks";
  for (int i = 0; i < 7; ++i) {
    const float x = -kChartWidth * 0.5f + kCentrePitch * (static_cast<float>(i) + 0.5f);
    Colour colour = Colour::lerp(kCentres[i].colour, kInk, 0.3f);
    colour.a = 0.9f;
    const std::string n = std::to_string(i + 1);
    bar(p, frame, "ImgJournalCentre" + n, x, kCentresBottom, {kCentreWidth, kCentresHeight}, colour);
    text(p, "txtJournalCentre" + n, frame, {0.5f, 1}, {x, kCentresBottom - 34}, {kCentrePitch - 4, 60},
         centreName(i + 1), 22, kSoftInk);
  }

  line(p, frame, "txtJournalWhere", -812, 56, 22, kSoftInk);
  button(p, "BtnJournalClose", frame, {0.5f, 0}, {0, 58}, {300, 76}, "Close", kControlPx, kVioletButton);
  page.setActive(false);
}

}  // namespace cr

// The rules pictures: for each platform kind, the controls as that user meets them, on a calm
// dark background with a small drawing of the device, a title, and one line per control.

#include "Pictures.h"
#include "Text.h"

#include <cstdio>
#include <exception>
#include <vector>

namespace cr::pictures {
namespace {

// One row of a page: `key` is drawn in the gold pill and `meaning` is wrapped beside it. Both are
// bare pointers, so they must point at text that outlives the page, as string literals do.
struct Control {
  const char* key;
  const char* meaning;
};

enum class Device { Phone, Remote, Controller, KeyboardMouse, Laptop };

// `kind` is what makeRules matches against its argument, exactly and with case. The pages hold
// five to eight controls; makeRules shares the spare height between them by dividing by one less
// than their number.
struct RulesPage {
  const char* kind;
  Device device;
  const char* title;
  const char* subtitle;
  std::vector<Control> controls;
  const char* footer;
};

// The list is built on the first call and then kept, so the pointer that makeRules takes into it
// stays valid while the page is drawn.
const std::vector<RulesPage>& pages() {
  static const std::vector<RulesPage> list = {
      {"MOB",
       Device::Phone,
       "Chakra Room by touch",
       "On phones and tablets",
       {{"Tap a center", "Begin with that chakra"},
        {"Tap a tour", "Visit the centers up, down, at random, or every direction at each"},
        {"Quick start · calm", "An upward or a downward tour at once"},
        {"Direction buttons", "Tap one to move your awareness that way"},
        {"Back key", "Options menu, and exit or resume"},
        {"Pause · Restart", "Rest a while, or go back to the start screen"},
        {"Swipe", "Scroll the description on the start screen"}},
       "Tilting the device changes nothing. Left alone on the start screen for four minutes, "
       "the program closes by itself."},
      {"ATV",
       Device::Remote,
       "Chakra Room with your remote",
       "On the TV box",
       {{"Swipe · arrows",
         "Move your awareness while the direction buttons show; elsewhere, move the highlight"},
        {"Click", "Press the highlighted button"},
        {"Choose a center", "Begin with that chakra, or choose a tour to visit them all"},
        {"Quick start · calm", "Begin an upward or a downward tour at once"},
        {"Menu", "Options menu, and exit or resume"},
        {"Pause · Restart", "Rest a while, or go back to the start screen"}},
       "Sit back and breathe: everything is in reach of the remote."},
      {"PS",
       Device::Controller,
       "Chakra Room with a controller",
       "On a games console",
       {{"D-pad · stick",
         "Move your awareness while the direction buttons show; elsewhere, move the highlight"},
        {"A button", "Press the highlighted button"},
        {"Choose a center", "Begin with that chakra, or choose a tour to visit them all"},
        {"Back · Options", "Options menu, and exit or resume"},
        {"Pause · Restart", "Rest a while, or go back to the start screen"}},
       "Sit back and breathe: everything is in reach of the controller."},
      {"WIN",
       Device::KeyboardMouse,
       "Chakra Room with keyboard and mouse",
       "On Windows and Linux",
       {{"Click", "Press a button. Click a center to begin"},
        {"Tab · Enter", "Move between the buttons and press one"},
        {"Arrows · WASD",
         "Move your awareness while the direction buttons show; elsewhere, move between the buttons"},
        {"Space", "Pause and resume"},
        {"Escape", "Options menu, and exit or resume"},
        {"F11", "Full screen on and off"},
        {"M · H · ?", "Mute, help, and the list of every key"}},
       "Everything can be reached from the keyboard alone."},
      {"OSX",
       Device::Laptop,
       "Chakra Room with keyboard and trackpad",
       "On macOS",
       {{"Click", "Press a button. Click a center to begin"},
        {"Tab · Return", "Move between the buttons and press one"},
        {"Arrows · WASD",
         "Move your awareness while the direction buttons show; elsewhere, move between the buttons"},
        {"Space", "Pause and resume"},
        {"Esc", "Options menu, and exit or resume"},
        {"F11 · fn F11", "Full screen on and off"},
        {"M · H · ?", "Mute, help, and the list of every key"},
        {"Quit", "The Quit button, or Esc and then Exit"}},
       "Everything can be reached from the keyboard alone."},
  };
  return list;
}

constexpr Rgba kInk{0.95f, 0.94f, 1.0f, 1};
constexpr Rgba kSoftInk{0.76f, 0.75f, 0.92f, 1};
constexpr Rgba kGold{0.98f, 0.84f, 0.50f, 1};
constexpr Rgba kLine{0.86f, 0.84f, 1.0f, 0.9f};

void background(Canvas& canvas) {
  const Rgba top{0.07f, 0.08f, 0.17f, 1}, bottom{0.14f, 0.09f, 0.22f, 1};
  const float w = float(canvas.width()), h = float(canvas.height());
  canvas.paint([&](Vec2 p) {
    Rgba c = mix(top, bottom, p.y / h);
    // A soft violet light behind the title.
    const float d = length(p - Vec2{w / 2, h * 0.16f}) / (w * 0.55f);
    // The light is strongest at its middle and falls off smoothly: there glow is 0.22, which adds
    // about 0.19 to blue but only 0.09 to green. On an 800 pixel canvas, 440 pixels away, it has
    // dropped to about 0.018.
    const float glow = std::exp(-d * d * 2.5f) * 0.22f;
    return Rgba{c.r + glow * 0.55f, c.g + glow * 0.40f, c.b + glow * 0.85f, 1};
  });
  canvas.fillDistance(
      canvas.bounds(),
      [&](Vec2 p) {
        // The absolute distance turns the box into a line along its edge: 1.2 pixels to each side
        // make a frame 2.4 pixels wide, 18 pixels in from the border.
        return std::fabs(roundedBoxDistance(p, {w / 2, h / 2}, {w / 2 - 18, h / 2 - 18}, 30)) - 1.2f;
      },
      Rgba{1, 1, 1, 0.14f});
}

// Line drawings of the devices, about 130 x 90 pixels around `c`.
void drawDevice(Canvas& canvas, Device device, Vec2 c) {
  const auto outline = [&](const std::function<float(Vec2)>& d) {
    canvas.fillDistance(
        canvas.bounds(), [&](Vec2 p) { return std::fabs(d(p)) - 2.5f; }, kLine);
  };
  const auto solid = [&](const std::function<float(Vec2)>& d) {
    canvas.fillDistance(canvas.bounds(), d, kLine);
  };
  switch (device) {
    case Device::Phone:
      outline([&](Vec2 p) { return roundedBoxDistance(p, c, {27, 45}, 9); });
      solid([&](Vec2 p) { return segmentDistance(p, {c.x - 9, c.y + 36}, {c.x + 9, c.y + 36}) - 2; });
      // A fingertip's tap on the screen.
      solid([&](Vec2 p) { return length(p - Vec2{c.x, c.y - 6}) - 5; });
      outline([&](Vec2 p) { return length(p - Vec2{c.x, c.y - 6}) - 13; });
      break;
    case Device::Remote:
      outline([&](Vec2 p) { return roundedBoxDistance(p, c, {18, 46}, 12); });
      outline([&](Vec2 p) { return length(p - Vec2{c.x, c.y - 22}) - 11; });
      for (float dy : {8.0f, 22.0f}) solid([&](Vec2 p) { return length(p - Vec2{c.x, c.y + dy}) - 4.5f; });
      break;
    case Device::Controller:
      // The body and the two grips are joined with min before they are stroked, so the line
      // follows the merged silhouette. Outlining them one by one would leave their edges showing
      // inside each other.
      outline([&](Vec2 p) {
        const float body = roundedBoxDistance(p, c, {62, 26}, 26);
        const float gripL = length(p - Vec2{c.x - 44, c.y + 22}) - 22;
        const float gripR = length(p - Vec2{c.x + 44, c.y + 22}) - 22;
        return std::min({body, gripL, gripR});
      });
      // Both bars of the cross go into one fill, so the translucent colour is laid down once where
      // they overlap.
      solid([&](Vec2 p) {
        const Vec2 d{c.x - 38, c.y};
        return std::min(roundedBoxDistance(p, d, {12, 4}, 2), roundedBoxDistance(p, d, {4, 12}, 2));
      });
      // Four buttons in a diamond, each 10 pixels from a middle at x + 38, which mirrors the cross
      // at x - 38.
      for (Vec2 o : {Vec2{38, -10}, Vec2{48, 0}, Vec2{38, 10}, Vec2{28, 0}})
        solid([&](Vec2 p) { return length(p - (c + o)) - 4; });
      break;
    case Device::KeyboardMouse: {
      // The keyboard moves left to make room for the mouse: it spans x - 78 to x + 34 and the
      // mouse x + 48 to x + 76, so the pair stays nearly centred on `c`.
      const Vec2 k{c.x - 22, c.y};
      outline([&](Vec2 p) { return roundedBoxDistance(p, k, {56, 26}, 6); });
      // The keys run from -42 to +42 across and -12 to +12 down, which centres the grid on `k`.
      // Changing the number of keys or their spacing means changing those starting offsets too.
      for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 7; ++col)
          solid([&](Vec2 p) {
            return roundedBoxDistance(p, {k.x - 42 + col * 14.0f, k.y - 12 + row * 12.0f}, {4, 3.5f}, 1.5f);
          });
      const Vec2 m{c.x + 62, c.y + 4};
      outline([&](Vec2 p) { return roundedBoxDistance(p, m, {14, 22}, 13); });
      solid([&](Vec2 p) { return segmentDistance(p, {m.x, m.y - 20}, {m.x, m.y - 8}) - 1.5f; });
      break;
    }
    case Device::Laptop:
      outline([&](Vec2 p) { return roundedBoxDistance(p, {c.x, c.y - 12}, {50, 32}, 5); });
      // The base is a trapezoid, wider at the front edge (132 pixels) than at the hinge (116), so
      // it seems to come toward the viewer. The trackpad below sits at y + 33, midway between its
      // two edges.
      outline([&](Vec2 p) {
        return polygonDistance(
            p, {{c.x - 58, c.y + 26}, {c.x + 58, c.y + 26}, {c.x + 66, c.y + 40}, {c.x - 66, c.y + 40}});
      });
      solid([&](Vec2 p) { return roundedBoxDistance(p, {c.x, c.y + 33}, {14, 3}, 1.5f); });
      break;
  }
}

// `baseline` is the y of the text's baseline, not its top. Measuring and drawing must use the same
// font and size, or the line drifts off centre: text 600 pixels wide on an 800 pixel canvas starts
// at x = 100.
void centred(Canvas& canvas, const Font& font, const std::string& text, float baseline, int size,
             Rgba colour) {
  font.draw(canvas, text, (float(canvas.width()) - font.width(text, size)) / 2, baseline, size, colour);
}

}  // namespace

// Looks up the page, paints from the back forward, then lays out the controls between two fixed
// limits: the heading above and the footer, measured first, below. An unknown kind fails before a
// font is loaded or a canvas made.
bool makeRules(const std::string& kind, const std::string& fontDir, const std::string& outPath) {
  const RulesPage* page = nullptr;
  for (const auto& p : pages())
    if (kind == p.kind) page = &p;
  if (!page) {
    std::fprintf(stderr, "picturegen: unknown rules kind \"%s\"\n", kind.c_str());
    return false;
  }
  // The Font constructor throws when a file cannot be loaded; the handler below turns that into a
  // message and a false result.
  try {
    const Font bold(fontDir + "/Lato-Bold.ttf");
    const Font regular(fontDir + "/Lato-Regular.ttf");
    const Font italic(fontDir + "/Lato-Italic.ttf");
    Canvas canvas(kRulesSize, kRulesSize);
    background(canvas);
    drawDevice(canvas, page->device, {kRulesSize / 2.0f, 100});
    // Shrinks a long title one pixel at a time until it is at most 660 wide, but not below 28,
    // where it is drawn whatever its width.
    int titleSize = 40;
    while (titleSize > 28 && bold.width(page->title, titleSize) > 660) --titleSize;
    centred(canvas, bold, page->title, 206, titleSize, kInk);
    centred(canvas, italic, page->subtitle, 242, 23, kSoftInk);

    // The footer sits at the bottom; the controls share the space above it, in the largest text
    // size (24 down to 18 pixels) at which they all fit.
    constexpr int kFooterSize = 21;
    // Wrapped before the controls are placed, because its number of lines decides how much height
    // is left for them.
    const auto footer = italic.wrap(page->footer, kFooterSize, 660);
    const float footerLine = italic.lineHeight(kFooterSize);
    // The footer grows upward from y = 762: two lines of 25 pixels would start at 712.
    const float footerTop = 762 - footerLine * float(footer.size());
    // The pill ends at x = 256, 24 pixels before the text. The text column ends at 750, leaving
    // the same 50 pixel margin as on the left.
    constexpr float kRowsTop = 282, kPillLeft = 50, kPillWidth = 206, kTextLeft = 280, kTextWidth = 470;
    constexpr float kPillHalfHeight = 19;
    constexpr int kKeySize = 20;
    int textSize = 24;
    float gap = 0;
    std::vector<std::vector<std::string>> wrapped;
    for (; textSize >= 18; --textSize) {
      // Line breaks depend on the text size, so each attempt wraps everything again; the lines of
      // the last attempt are the ones drawn.
      wrapped.clear();
      float needed = 0;
      for (const auto& control : page->controls) {
        wrapped.push_back(regular.wrap(control.meaning, textSize, kTextWidth));
        // A row is never lower than its pill, 38 pixels, even when its text is a single short
        // line.
        needed += std::max(2 * kPillHalfHeight, regular.lineHeight(textSize) * float(wrapped.back().size()));
      }
      // The height left over, less 24 pixels kept clear above the footer, is split between the
      // rows. With footerTop at 712 there are 406 pixels: eight rows needing 330 leave gaps of
      // about 10.9, under the 12 required, so a smaller size is tried.
      gap = (footerTop - 24 - kRowsTop - needed) / float(page->controls.size() - 1);
      if (gap >= 12) break;
    }
    // Keeps a short page together: five rows of 38 in those 406 pixels would stand 54 apart, so
    // the gap is cut to 30 and the rest stays empty above the footer.
    gap = std::min(gap, 30.0f);

    const float lineHeight = regular.lineHeight(textSize);
    float y = kRowsTop;
    for (std::size_t i = 0; i < page->controls.size(); ++i) {
      const auto& control = page->controls[i];
      const auto& lines = wrapped[i];
      const float textHeight = lineHeight * float(lines.size());
      // Must stay the same formula as in the fitting loop, or the rows would no longer end where
      // the gap was worked out for.
      const float rowHeight = std::max(2 * kPillHalfHeight, textHeight);
      const float mid = y + rowHeight / 2;
      const Vec2 pillCentre{kPillLeft + kPillWidth / 2, mid};
      const Vec2 pillHalf{kPillWidth / 2, kPillHalfHeight};
      canvas.fillDistance(
          canvas.bounds(),
          [&](Vec2 p) { return roundedBoxDistance(p, pillCentre, pillHalf, kPillHalfHeight); },
          Rgba{1, 1, 1, 0.08f});
      canvas.fillDistance(
          canvas.bounds(),
          [&](Vec2 p) {
            return std::fabs(roundedBoxDistance(p, pillCentre, pillHalf, kPillHalfHeight)) - 0.9f;
          },
          withAlpha(kGold, 0.55f));
      // The key is neither wrapped nor shrunk, so it has to fit the 206 pixel pill at this size.
      // The 0.36 is half of Lato's cap height of about 0.72 em, which puts the baseline 7.2 pixels
      // below the middle.
      bold.draw(canvas, control.key, kPillLeft + (kPillWidth - bold.width(control.key, kKeySize)) / 2,
                mid + kKeySize * 0.36f, kKeySize, kGold);
      // Centre the text block on the pill by its cap height rather than its full line box.
      float baseline = mid - textHeight / 2 + (lineHeight + textSize * 0.7f) / 2;
      // For a single line the line height cancels out: at size 24 the first baseline is mid + 8.4.
      // Further lines follow one line height apart, and the block as a whole stays centred on the
      // pill.
      for (const auto& line : lines) {
        regular.draw(canvas, line, kTextLeft, baseline, textSize, kInk);
        baseline += lineHeight;
      }
      y += rowHeight + gap;
    }

    // footerTop is the top of the first line's box, while drawing expects a baseline, hence the
    // ascender.
    float baseline = footerTop + italic.ascender(kFooterSize);
    for (const auto& line : footer) {
      centred(canvas, italic, line, baseline, kFooterSize, kSoftInk);
      baseline += footerLine;
    }
    return canvas.savePng(outPath);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "picturegen: %s\n", e.what());
    return false;
  }
}

}  // namespace cr::pictures

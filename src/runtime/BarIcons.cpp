/*
 * Turns a control's name into an icon and paints that icon from ImGui lines, arcs and filled
 * shapes. The two steps are separate: the lookup yields a plain enum value, and drawing needs only
 * that value, a square and a colour. Each drawing call builds its own Pen, which maps unit-square
 * coordinates to pixels, so nothing is kept between frames.
 */
#include "runtime/BarIcons.h"

#include <algorithm>
#include <cmath>

namespace cr {

namespace {

constexpr float kPi = 3.14159265f;

struct Pen {
  ImDrawList* dl;
  ImVec2 c;
  float s;
  ImU32 col;
  // Stroke width in pixels; unlike positions and radii, it is not multiplied by `s`.
  float width;

  // Icon coordinates run from -0.5 to 0.5 across the square, y down.
  ImVec2 at(float x, float y) const { return ImVec2(c.x + x * s, c.y + y * s); }
  void line(float x0, float y0, float x1, float y1) const { dl->AddLine(at(x0, y0), at(x1, y1), col, width); }
  // Angles are in radians and grow clockwise on screen, because y points down. Stroke flags of 0
  // leave the arc open.
  void arc(float x, float y, float r, float a0, float a1) const {
    dl->PathArcTo(at(x, y), r * s, a0, a1, 24);
    dl->PathStroke(col, 0, width);
  }
  void disc(float x, float y, float r) const { dl->AddCircleFilled(at(x, y), r * s, col, 16); }
  void ring(float x, float y, float r) const { dl->AddCircle(at(x, y), r * s, col, 32, width); }
  // A filled arrowhead whose tip lies `len` ahead of (x, y) along (dx, dy).
  void head(float x, float y, float dx, float dy, float len) const {
    // The normal to (dx, dy), which must have length 1 or the head grows with it.
    const float nx = -dy, ny = dx;
    dl->AddTriangleFilled(at(x + dx * len, y + dy * len), at(x + nx * len * 0.8f, y + ny * len * 0.8f),
                          at(x - nx * len * 0.8f, y - ny * len * 0.8f), col);
  }
};

}  // namespace

BarIcon barIconFor(std::string_view button, std::string_view label) {
  // Only the exact label "Resume" gives the play sign; any other text, even an empty one, gives
  // pause.
  if (button == "BtnPause") return label == "Resume" ? BarIcon::Play : BarIcon::Pause;
  if (button == "BtnRestart") return BarIcon::Restart;
  if (button == "BtnAct") return BarIcon::Activity;
  if (button == "BtnPerson") return BarIcon::Figures;
  if (button == "BtnSit") return BarIcon::SitStand;
  if (button == "BtnOptions") return BarIcon::Options;
  if (button == "BtnExplain") return BarIcon::Help;
  if (button == "BtnMacQuit") return BarIcon::Quit;
  return BarIcon::None;
}

void drawBarIcon(ImDrawList* dl, BarIcon icon, ImVec2 centre, float size, ImU32 colour) {
  // Strokes scale with the icon but stay at least 1.5 pixels: size 24 gives 2.16, size 16 would
  // give 1.44 and gets 1.5.
  const Pen p{dl, centre, size, colour, std::max(1.5f, size * 0.09f)};
  switch (icon) {
    case BarIcon::None:
      return;
    case BarIcon::Pause:
      dl->AddRectFilled(p.at(-0.24f, -0.32f), p.at(-0.07f, 0.32f), colour, size * 0.04f);
      dl->AddRectFilled(p.at(0.07f, -0.32f), p.at(0.24f, 0.32f), colour, size * 0.04f);
      return;
    case BarIcon::Play:
      dl->AddTriangleFilled(p.at(-0.22f, -0.34f), p.at(0.32f, 0), p.at(-0.22f, 0.34f), colour);
      return;
    case BarIcon::Restart: {
      // A round arrow, open at the top, turning the way a clock does.
      const float r = 0.3f, a0 = -kPi * 0.5f + 0.55f, a1 = kPi * 1.5f - 0.35f;
      // The ends leave a gap of 0.55 + 0.35 = 0.9 radians, about 52 degrees, around the top.
      p.arc(0, 0.02f, r, a0, a1);
      const float ex = r * std::cos(a1), ey = 0.02f + r * std::sin(a1);
      // (-sin, cos) is the circle's tangent towards growing angles, already of length 1 as head()
      // needs.
      p.head(ex, ey, -std::sin(a1), std::cos(a1), 0.17f);
      return;
    }
    case BarIcon::Activity:
      // A figure stretching, arms raised.
      p.disc(0, -0.3f, 0.1f);
      p.line(0, -0.16f, 0, 0.12f);
      p.line(-0.28f, -0.34f, 0, -0.08f);
      p.line(0.28f, -0.34f, 0, -0.08f);
      p.line(0, 0.12f, -0.2f, 0.4f);
      p.line(0, 0.12f, 0.2f, 0.4f);
      return;
    case BarIcon::Figures:
      // Two people side by side.
      p.ring(-0.17f, -0.16f, 0.1f);
      // From pi to 2 pi is the upper half of the circle, which makes the shoulders.
      p.arc(-0.17f, 0.34f, 0.2f, kPi, 2 * kPi);
      p.ring(0.19f, -0.2f, 0.1f);
      p.arc(0.19f, 0.3f, 0.2f, kPi, 2 * kPi);
      return;
    case BarIcon::SitStand:
      // Rising and lowering.
      p.line(-0.15f, 0.36f, -0.15f, -0.16f);
      p.head(-0.15f, -0.16f, 0, -1, 0.18f);
      p.line(0.15f, -0.36f, 0.15f, 0.16f);
      p.head(0.15f, 0.16f, 0, 1, 0.18f);
      return;
    case BarIcon::Options:
      // Three sliders.
      for (int k = 0; k < 3; ++k) {
        const float y = -0.26f + 0.26f * static_cast<float>(k);
        const float knob = k == 0 ? -0.12f : k == 1 ? 0.14f : -0.02f;
        p.line(-0.34f, y, 0.34f, y);
        p.disc(knob, y, 0.085f);
      }
      return;
    case BarIcon::Help:
      p.ring(0, 0, 0.4f);
      // Runs from the left over the top and ends at the bottom, y = -0.1 + 0.12 = 0.02, exactly
      // where the stem begins.
      p.arc(0, -0.1f, 0.12f, kPi, kPi * 2.5f);
      p.line(0, 0.02f, 0, 0.1f);
      p.disc(0, 0.22f, 0.045f);
      return;
    case BarIcon::Quit:
      // The power sign.
      p.arc(0, 0.04f, 0.31f, -kPi * 0.5f + 0.75f, kPi * 1.5f - 0.75f);
      // The stem passes through the arc's gap, 1.5 radians wide at the top.
      p.line(0, -0.38f, 0, -0.04f);
      return;
  }
}

}  // namespace cr

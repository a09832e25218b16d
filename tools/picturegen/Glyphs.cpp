// The 42 marker glyphs: white on transparent, so that the marker's material colour tints them.
// Letters and digits are set in Lato Black and centred on their ink; the regular polygons are
// thick outlines of the same visual weight. The digits 1 to 7 name the centres and float before
// the figure, so they are drawn as the centre's lotus: a ring of its petals round a small digit,
// which reads as an emblem of light rather than a number printed on the chest.

#include "Pictures.h"
#include "Text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>

namespace cr::pictures {
namespace {

constexpr Rgba kWhite{1, 1, 1, 1};
constexpr float kInkHeight = 190;     // cap height of the letters, in pixels
constexpr float kMaxInkWidth = 232;   // wide letters (M, W) shrink to stay inside the sprite
constexpr float kPolygonInk = 204;    // the larger side of a polygon's ink box
constexpr float kPolygonStroke = 36;  // thinner on the triangle, whose hole would otherwise close

Canvas characterGlyph(const Font& font, char32_t c, float inkHeight = kInkHeight) {
  // Lato's cap height is about 0.72 em; start there and shrink a wide character to fit.
  int size = int(inkHeight / 0.72f);
  Font::Mask mask = font.characterMask(c, size);
  if (mask.width > kMaxInkWidth) {
    size = int(float(size) * kMaxInkWidth / float(mask.width));
    mask = font.characterMask(c, size);
  }
  Canvas canvas(kGlyphSize, kGlyphSize);
  const int left = (kGlyphSize - mask.width) / 2;
  const int top = (kGlyphSize - mask.height) / 2;
  for (int y = 0; y < mask.height; ++y)
    for (int x = 0; x < mask.width; ++x)
      canvas.blend(left + x, top + y, kWhite, mask.coverage[std::size_t(y) * mask.width + x]);
  return canvas;
}

// The petals of each centre's lotus, root to crown (the crown's thousand drawn as a fine ring).
constexpr int kPetals[7] = {4, 6, 10, 12, 16, 2, 28};

Canvas centreGlyph(const Font& font, int centre) {
  constexpr float kMid = kGlyphSize / 2.0f;
  constexpr float kRing = 54, kRingStroke = 6;     // the circle round the digit
  constexpr float kPetalIn = 63, kPetalOut = 104;  // the petals' inner and outer radius
  const int petals = kPetals[centre - 1];
  const float step = 2 * float(M_PI) / float(petals);
  const float half = (kPetalOut - kPetalIn) / 2, middle = (kPetalIn + kPetalOut) / 2;
  // Each petal is an almond, pointed at both ends: where two circles of radius r overlap. Two
  // petals (the brow) spread sideways like wings; the more petals, the slimmer each.
  const float wide = petals == 2 ? 14 : std::min(11.0f, middle * std::sin(step / 2) * 0.7f);
  const float r = (half * half + wide * wide) / (2 * wide);
  const float start = petals == 2 ? 0 : -float(M_PI) / 2;
  Canvas canvas = characterGlyph(font, char32_t('0' + centre), 74);
  canvas.fillDistance(
      canvas.bounds(),
      [&](Vec2 p) {
        const Vec2 d{p.x - kMid, p.y - kMid};
        const float ring = std::fabs(length(d) - kRing) - kRingStroke / 2;
        // The nearest petal: the point in that petal's frame (u out from the centre, v across).
        const float a = start + std::round((std::atan2(d.y, d.x) - start) / step) * step;
        const float u = d.x * std::cos(a) + d.y * std::sin(a) - middle;
        const float v = -d.x * std::sin(a) + d.y * std::cos(a);
        const float petal = std::max(length({u, v - (r - wide)}), length({u, v + (r - wide)})) - r;
        return std::min(ring, petal);
      },
      withAlpha(kWhite, 0.8f));
  return canvas;
}

Canvas polygonGlyph(int sides) {
  Canvas canvas(kGlyphSize, kGlyphSize);
  // A vertex points up on odd polygons; even ones stand on a flat edge.
  const float start = -float(M_PI) / 2 + (sides % 2 == 0 ? float(M_PI) / float(sides) : 0.0f);
  auto points = regularPolygon({0, 0}, 1.0f, sides, start);
  float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
  for (const auto& p : points) {
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  // Every polygon fills the same ink box as the letters, centred on its ink rather than its centre.
  const float scale = kPolygonInk / std::max(x1 - x0, y1 - y0);
  const Vec2 centre{kGlyphSize / 2.0f - scale * (x0 + x1) / 2, kGlyphSize / 2.0f - scale * (y0 + y1) / 2};
  for (auto& p : points) p = centre + p * scale;
  const float inradius = scale * std::cos(float(M_PI) / float(sides));
  const float stroke = std::min(kPolygonStroke, 0.45f * inradius);
  // Inside a convex polygon the distance to its outline keeps sharp inner corners.
  canvas.fillDistance(
      boxAround(canvas, points, 2),
      [&](Vec2 p) {
        const float d = polygonDistance(p, points);
        return std::max(d, -d - stroke);
      },
      kWhite);
  return canvas;
}

}  // namespace

bool makeGlyphs(const std::string& fontDir, const std::string& outDir) {
  try {
    const Font font(fontDir + "/Lato-Black.ttf");
    bool ok = true;
    for (char c = 'A'; c <= 'Z'; ++c)
      ok &= characterGlyph(font, char32_t(c)).savePng(outDir + "/glyph" + c + ".png");
    for (char c = '0'; c <= '9'; ++c) {
      const Canvas glyph =
          c >= '1' && c <= '7' ? centreGlyph(font, c - '0') : characterGlyph(font, char32_t(c));
      ok &= glyph.savePng(outDir + "/glyph" + c + ".png");
    }
    for (int sides = 3; sides <= 8; ++sides)
      ok &= polygonGlyph(sides).savePng(outDir + "/glyphPoly" + std::to_string(sides) + ".png");
    return ok;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "picturegen: %s\n", e.what());
    return false;
  }
}

}  // namespace cr::pictures

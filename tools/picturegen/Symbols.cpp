// The seven element pictures: Earth, Water, Fire and Air as the classic alchemical triangles,
// Communications Media as signal arcs, SpaceTime as a two-armed spiral among stars, and
// Intelligent Being as a radiant seated figure. Each is drawn from signed distances, filled with a
// soft vertical gradient and set on a gentle glow of its own colour, on a transparent background.

#include "Canvas.h"
#include "Pictures.h"

#include <cmath>
#include <functional>

namespace cr::pictures {
namespace {

constexpr float kCentre = kSymbolSize / 2.0f;
constexpr float kStroke = 34;

using Distance = std::function<float(Vec2)>;

Rgba rgb(float r, float g, float b) { return {r, g, b, 1}; }

// A shape in a vertical gradient, over a blurred halo of its own outline.
void drawGlowing(Canvas& canvas, const Distance& shape, Rgba top, Rgba bottom, Rgba glow) {
  Canvas halo(canvas.width(), canvas.height());
  halo.fillDistance(
      canvas.bounds(), [&](Vec2 p) { return shape(p) - 8; }, glow);
  halo.blur(9);
  halo.fade(0.6f);
  canvas.drawOver(halo);
  canvas.fillDistance(canvas.bounds(), shape, [&](Vec2 p) {
    return mix(top, bottom, std::clamp(p.y / float(canvas.height()), 0.0f, 1.0f));
  });
}

float stroke(float distance, float width) { return std::fabs(distance) - width / 2; }

// An arc of radius r about c from angle a0 to a1 (radians, y down), with round ends.
float arcDistance(Vec2 p, Vec2 c, float r, float a0, float a1, float width) {
  const Vec2 d = p - c;
  const float angle = std::atan2(d.y, d.x);
  if (angle >= a0 && angle <= a1) return std::fabs(length(d) - r) - width / 2;
  const Vec2 e0{c.x + r * std::cos(a0), c.y + r * std::sin(a0)};
  const Vec2 e1{c.x + r * std::cos(a1), c.y + r * std::sin(a1)};
  return std::min(length(p - e0), length(p - e1)) - width / 2;
}

// An equilateral triangle pointing up or down, its ink box centred in the picture.
std::vector<Vec2> triangle(bool pointingUp) {
  constexpr float r = 180;
  const float start = pointingUp ? -float(M_PI) / 2 : float(M_PI) / 2;
  // The ink spans r above and r/2 below the centre (or the other way): shift by r/4 to centre it.
  const Vec2 centre{kCentre, kCentre + (pointingUp ? r / 4 : -r / 4)};
  return regularPolygon(centre, r, 3, start);
}

// The horizontal bar of Earth and Air, through the middle of the triangle's height.
std::pair<Vec2, Vec2> middleBar(const std::vector<Vec2>& tri, bool pointingUp) {
  const Vec2 apex = tri[0];
  const Vec2 left = tri[pointingUp ? 2 : 1], right = tri[pointingUp ? 1 : 2];
  const auto at = [&](Vec2 end) { return apex + (end - apex) * 0.5f; };
  return {at(left), at(right)};
}

void alchemicalTriangle(Canvas& canvas, bool pointingUp, bool withBar, Rgba top, Rgba bottom, Rgba glow) {
  const auto tri = triangle(pointingUp);
  const auto [a, b] = middleBar(tri, pointingUp);
  const Rgba body = withAlpha(mix(top, bottom, 0.5f), 0.16f);
  canvas.fillDistance(
      canvas.bounds(), [&](Vec2 p) { return polygonDistance(p, tri); }, body);
  drawGlowing(
      canvas,
      [&](Vec2 p) {
        float d = stroke(polygonDistance(p, tri), kStroke);
        if (withBar) d = std::min(d, segmentDistance(p, a, b) - kStroke / 2);
        return d;
      },
      top, bottom, glow);
}

void communications(Canvas& canvas) {
  const Vec2 c{kCentre, kCentre};
  const float spread = float(M_PI) / 4.2f;
  drawGlowing(
      canvas,
      [&](Vec2 p) {
        float d = length(p - c) - 30;
        for (float r : {85.0f, 145.0f, 205.0f}) {
          d = std::min(d, arcDistance(p, c, r, -spread, spread, 26));
          // The left side: mirror the point.
          d = std::min(d, arcDistance({2 * c.x - p.x, p.y}, c, r, -spread, spread, 26));
        }
        return d;
      },
      rgb(0.55f, 0.88f, 1.0f), rgb(0.10f, 0.55f, 0.95f), rgb(0.16f, 0.67f, 1.0f));
}

void spaceTime(Canvas& canvas) {
  const Vec2 c{kCentre, kCentre};
  // Two logarithmic arms, thick at the core and thinning outwards.
  struct Point {
    Vec2 at;
    float width;
  };
  std::vector<std::vector<Point>> arms(2);
  constexpr int steps = 160;
  for (int arm = 0; arm < 2; ++arm)
    for (int i = 0; i <= steps; ++i) {
      const float t = float(i) / steps;
      const float angle = float(arm) * float(M_PI) + t * 3.1f * float(M_PI);
      const float r = 22 + 178 * std::pow(t, 1.15f);
      arms[std::size_t(arm)].push_back(
          {{c.x + r * std::cos(angle), c.y + r * std::sin(angle) * 0.92f}, 30 * (1 - t) + 7 * t});
    }
  const auto armDistance = [&](Vec2 p) {
    float best = 1e9f;
    for (const auto& arm : arms)
      for (std::size_t i = 1; i < arm.size(); ++i) {
        const Vec2 a = arm[i - 1].at, b = arm[i].at;
        const Vec2 ab = b - a;
        const float t = std::clamp(dot(p - a, ab) / dot(ab, ab), 0.0f, 1.0f);
        const float w = arm[i - 1].width + (arm[i].width - arm[i - 1].width) * t;
        best = std::min(best, length(p - (a + ab * t)) - w / 2);
      }
    return best;
  };
  // Four-pointed stars scattered around the spiral.
  const std::vector<std::pair<Vec2, float>> stars = {
      {{92, 98}, 20}, {{418, 124}, 15}, {{440, 396}, 22}, {{108, 420}, 14}, {{256, 54}, 11}};
  std::vector<std::vector<Vec2>> starShapes;
  for (const auto& [at, size] : stars) {
    std::vector<Vec2> star;
    for (int i = 0; i < 8; ++i) {
      const float a = float(i) * float(M_PI) / 4 - float(M_PI) / 2;
      const float r = i % 2 == 0 ? size : size * 0.28f;
      star.push_back({at.x + r * std::cos(a), at.y + r * std::sin(a)});
    }
    starShapes.push_back(star);
  }
  const auto starDistance = [&](Vec2 p) {
    float best = 1e9f;
    for (const auto& star : starShapes) best = std::min(best, polygonDistance(p, star));
    return best;
  };
  drawGlowing(
      canvas,
      [&](Vec2 p) {
        return std::min({armDistance(p), length(p - c) - 26, starDistance(p)});
      },
      rgb(0.78f, 0.74f, 1.0f), rgb(0.36f, 0.34f, 0.78f), rgb(0.30f, 0.31f, 0.64f));
}

void intelligentBeing(Canvas& canvas) {
  const Vec2 c{kCentre, kCentre + 6};
  // Rays: slender wedges all round.
  std::vector<std::vector<Vec2>> rays;
  for (int i = 0; i < 16; ++i) {
    const float a = float(i) * float(M_PI) / 8 + float(M_PI) / 16;
    const float inner = 176, outer = i % 2 == 0 ? 238 : 218, half = 0.06f;
    rays.push_back({{c.x + inner * std::cos(a - half), c.y + inner * std::sin(a - half)},
                    {c.x + outer * std::cos(a), c.y + outer * std::sin(a)},
                    {c.x + inner * std::cos(a + half), c.y + inner * std::sin(a + half)}});
  }
  drawGlowing(
      canvas,
      [&](Vec2 p) {
        float d = 1e9f;
        for (const auto& ray : rays) d = std::min(d, polygonDistance(p, ray) - 3);
        return d;
      },
      rgb(1.0f, 0.90f, 0.55f), rgb(0.98f, 0.70f, 0.25f), rgb(1.0f, 0.80f, 0.35f));

  // The seated figure with raised arms.
  const Vec2 head{c.x, c.y - 92};
  const std::vector<Vec2> torso = {
      {c.x - 40, c.y - 42}, {c.x + 40, c.y - 42}, {c.x + 26, c.y + 58}, {c.x - 26, c.y + 58}};
  const std::vector<Vec2> leftArm = {{c.x - 34, c.y - 34}, {c.x - 84, c.y - 64}, {c.x - 112, c.y - 128}};
  const std::vector<Vec2> rightArm = {{c.x + 34, c.y - 34}, {c.x + 84, c.y - 64}, {c.x + 112, c.y - 128}};
  drawGlowing(
      canvas,
      [&](Vec2 p) {
        float d = length(p - head) - 34;
        d = std::min(d, polygonDistance(p, torso) - 10);
        d = std::min(d, polylineDistance(p, leftArm) - 13);
        d = std::min(d, polylineDistance(p, rightArm) - 13);
        d = std::min(d, roundedBoxDistance(p, {c.x, c.y + 76}, {104, 24}, 24));
        return d;
      },
      rgb(0.86f, 0.55f, 0.90f), rgb(0.50f, 0.14f, 0.55f), rgb(0.95f, 0.75f, 1.0f));
}

}  // namespace

bool makeElementSymbol(int centre, const std::string& outPath) {
  Canvas canvas(kSymbolSize, kSymbolSize);
  switch (centre) {
    case 1:  // Earth
      alchemicalTriangle(canvas, false, true, rgb(0.86f, 0.64f, 0.36f), rgb(0.40f, 0.66f, 0.28f),
                         rgb(0.70f, 0.52f, 0.28f));
      break;
    case 2:  // Water
      alchemicalTriangle(canvas, false, false, rgb(0.45f, 0.80f, 1.0f), rgb(0.10f, 0.38f, 0.85f),
                         rgb(0.25f, 0.55f, 0.95f));
      break;
    case 3:  // Fire
      alchemicalTriangle(canvas, true, false, rgb(1.0f, 0.80f, 0.25f), rgb(0.92f, 0.22f, 0.10f),
                         rgb(1.0f, 0.45f, 0.15f));
      break;
    case 4:  // Air
      alchemicalTriangle(canvas, true, true, rgb(0.98f, 0.93f, 0.60f), rgb(0.55f, 0.80f, 0.98f),
                         rgb(0.75f, 0.88f, 1.0f));
      break;
    case 5:
      communications(canvas);
      break;
    case 6:
      spaceTime(canvas);
      break;
    default:
      intelligentBeing(canvas);
      break;
  }
  return canvas.savePng(outPath);
}

}  // namespace cr::pictures

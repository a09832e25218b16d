// The program's icon: seven soft lights, one for each centre from the root (red, below) to the
// crown (violet, above), on a thin line of light, in a rounded square of dusk. Drawn at each size
// it is installed in, so small sizes get strokes and glows in whole pixels rather than a scaled blur.

#include "Canvas.h"
#include "Pictures.h"

#include <algorithm>
#include <cmath>

namespace cr::pictures {

bool makeIcon(int size, const std::string& outPath) {
  if (size < 16 || size > 1024) return false;
  const float s = static_cast<float>(size);
  Canvas canvas(size, size);
  const Vec2 centre{s / 2, s / 2};

  // The tile: a rounded square, dusk indigo above, a soft plum below.
  const Rgba top{0.16f, 0.15f, 0.33f, 1}, bottom{0.42f, 0.30f, 0.50f, 1};
  const float half = s * 0.46f, radius = s * 0.2f;
  canvas.fillDistance(
      canvas.bounds(),
      [&](Vec2 p) {
        return roundedBoxDistance(p, centre, {half, half}, radius);
      },
      [&](Vec2 p) { return mix(top, bottom, std::clamp((p.y - centre.y + half) / (2 * half), 0.0f, 1.0f)); });

  // The seven lights, softened toward white so they glow rather than shout.
  const Rgba kCentres[7] = {{0.90f, 0.33f, 0.36f, 1}, {0.96f, 0.58f, 0.30f, 1}, {0.98f, 0.85f, 0.40f, 1},
                            {0.46f, 0.80f, 0.52f, 1}, {0.40f, 0.72f, 0.92f, 1}, {0.50f, 0.52f, 0.90f, 1},
                            {0.78f, 0.58f, 0.95f, 1}};
  const float y0 = s * 0.80f, y1 = s * 0.20f;  // root and crown
  const float dot = std::max(1.6f, s * 0.043f);
  auto at = [&](int i) { return Vec2{centre.x, y0 + (y1 - y0) * static_cast<float>(i) / 6}; };

  Canvas glow(size, size);
  for (int i = 0; i < 7; ++i)
    glow.fillDistance(
        canvas.bounds(), [&](Vec2 p) { return length(p - at(i)) - dot * 1.7f; },
        withAlpha(kCentres[i], 0.8f));
  glow.blur(std::max(1, size / 40));
  canvas.drawOver(glow);

  Canvas line(size, size);
  line.fillDistance(
      canvas.bounds(), [&](Vec2 p) { return segmentDistance(p, at(0), at(6)) - std::max(0.5f, s * 0.008f); },
      Rgba{1, 1, 1, 0.35f});
  canvas.drawOver(line);

  for (int i = 0; i < 7; ++i)
    canvas.fillDistance(
        canvas.bounds(), [&](Vec2 p) { return length(p - at(i)) - dot; },
        mix(kCentres[i], Rgba{1, 1, 1, 1}, 0.25f));
  return canvas.savePng(outPath);
}

}  // namespace cr::pictures

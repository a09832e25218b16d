/*
 * Turns frames, read from a PNG or from a bottom-up GL buffer, into top-first RGBA bytes and
 * reduces a region of them to one number, colour or box. The measures share one loop that clips
 * the region to the picture, so a region may reach past its edges. Most then read pixels through
 * the clamped accessor as 0..1 floats; the signal-to-noise measure works on the raw bytes.
 */
#include "ImageChecks.h"

#include <algorithm>
#include <cmath>

#include "platform/Resources.h"

namespace cr::test {

Picture Picture::load(const std::string& pngPath) {
  Picture p;
  Sprite s = Resources::loadPng(pngPath, "shot");
  if (!s) return p;
  p.width = s->width;
  p.height = s->height;
  p.rgba = s->pixels();
  return p;
}

Picture Picture::fromGl(const std::vector<std::uint8_t>& bottomFirst, int w, int h) {
  Picture p;
  p.width = w;
  p.height = h;
  p.rgba.resize(static_cast<size_t>(w) * h * 4);
  // Flips the rows: with h = 3, row 0 is copied from source row 2. The source must hold at least w
  // * h * 4 bytes.
  for (int y = 0; y < h; ++y)
    std::copy_n(bottomFirst.data() + static_cast<size_t>(h - 1 - y) * w * 4, static_cast<size_t>(w) * 4,
                p.rgba.data() + static_cast<size_t>(y) * w * 4);
  return p;
}

Colour Picture::at(int x, int y) const {
  x = std::clamp(x, 0, width - 1);
  y = std::clamp(y, 0, height - 1);
  const std::uint8_t* px = rgba.data() + (static_cast<size_t>(y) * width + x) * 4;
  return {px[0] / 255.0f, px[1] / 255.0f, px[2] / 255.0f, px[3] / 255.0f};
}

// The Rec. 709 weights add up to 1, so white gives 1; they are applied to the stored values as
// they are.
float luminance(Colour c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

namespace {
template <class F>
void each(const Picture& p, Region r, F f) {
  for (int y = std::max(r.y0, 0); y < std::min(r.y1, p.height); ++y)
    for (int x = std::max(r.x0, 0); x < std::min(r.x1, p.width); ++x) f(x, y);
}
}  // namespace

Colour meanColour(const Picture& p, Region r) {
  double s[3] = {0, 0, 0};
  long n = 0;
  each(p, r, [&](int x, int y) {
    const Colour c = p.at(x, y);
    s[0] += c.r, s[1] += c.g, s[2] += c.b;
    ++n;
  });
  if (!n) return {};
  return {static_cast<float>(s[0] / n), static_cast<float>(s[1] / n), static_cast<float>(s[2] / n), 1};
}

// Standard deviation as the root of E[l²] - E[l]²: half black and half white gives sqrt(0.5 -
// 0.25) = 0.5.
float luminanceSpread(const Picture& p, Region r) {
  double sum = 0, sq = 0;
  long n = 0;
  each(p, r, [&](int x, int y) {
    const double l = luminance(p.at(x, y));
    sum += l, sq += l * l;
    ++n;
  });
  if (!n) return 0;
  const double mean = sum / n;
  // Rounding can push the variance of a flat region just below zero, which sqrt would turn into
  // NaN.
  return static_cast<float>(std::sqrt(std::max(0.0, sq / n - mean * mean)));
}

float roughness(const Picture& p, Region r) {
  double sum = 0;
  long n = 0;
  // Stops one column early so the right neighbour stays inside the region: 10 columns make 9 pairs
  // a row.
  each(p, {r.x0, r.y0, r.x1 - 1, r.y1}, [&](int x, int y) {
    sum += std::fabs(luminance(p.at(x + 1, y)) - luminance(p.at(x, y)));
    ++n;
  });
  return n ? static_cast<float>(sum / n) : 0.0f;
}

float edgeShare(const Picture& p, Region r, float step) {
  long edges = 0, n = 0;
  each(p, {r.x0, r.y0, r.x1 - 1, r.y1}, [&](int x, int y) {
    if (std::fabs(luminance(p.at(x + 1, y)) - luminance(p.at(x, y))) > step) ++edges;
    ++n;
  });
  return n ? static_cast<float>(edges) / static_cast<float>(n) : 0.0f;
}

float difference(const Picture& a, const Picture& b, Region r) {
  // Pictures of different sizes count as wholly different, the top of the scale.
  if (a.width != b.width || a.height != b.height) return 1;
  double sum = 0;
  long n = 0;
  each(a, r, [&](int x, int y) {
    const Colour ca = a.at(x, y), cb = b.at(x, y);
    sum += (std::fabs(ca.r - cb.r) + std::fabs(ca.g - cb.g) + std::fabs(ca.b - cb.b)) / 3.0;
    ++n;
  });
  return n ? static_cast<float>(sum / n) : 0.0f;
}

double psnr(const Picture& a, const Picture& b, Region r) {
  double sum = 0;
  long n = 0;
  each(a, r, [&](int x, int y) {
    const std::uint8_t* pa = a.rgba.data() + (static_cast<size_t>(y) * a.width + x) * 4;
    const std::uint8_t* pb = b.rgba.data() + (static_cast<size_t>(y) * b.width + x) * 4;
    for (int c = 0; c < 3; ++c) {
      const double d = static_cast<double>(pa[c]) - pb[c];
      sum += d * d;
    }
    // Three channels per pixel, so sum / n is the mean squared error per channel value; an error
    // of 1 everywhere gives about 48.1 dB.
    n += 3;
  });
  if (!n || sum == 0) return 1e9;
  return 10.0 * std::log10(255.0 * 255.0 / (sum / static_cast<double>(n)));
}

Region changedBox(const Picture& a, const Picture& b, float step) {
  // Starts inside out so the first changed pixel sets all four sides: (5, 7) alone gives {5, 7, 6,
  // 8}.
  Region box{a.width, a.height, 0, 0};
  each(a, {0, 0, a.width, a.height}, [&](int x, int y) {
    if (std::fabs(luminance(a.at(x, y)) - luminance(b.at(x, y))) <= step) return;
    box = {std::min(box.x0, x), std::min(box.y0, y), std::max(box.x1, x + 1), std::max(box.y1, y + 1)};
  });
  return box;
}

}  // namespace cr::test

// Measures on pictures of the program's frames, for the tests that look at what was drawn.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Math.h"

namespace cr::test {

struct Picture {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;  // top row first

  static Picture load(const std::string& pngPath);  // empty when unreadable
  static Picture fromGl(const std::vector<std::uint8_t>& bottomFirst, int w, int h);
  bool empty() const { return width == 0 || height == 0; }
  Colour at(int x, int y) const;  // 0..1, clamped to the picture
};

struct Region {
  int x0, y0, x1, y1;  // pixels, top-left origin, end exclusive
};

// Mean colour and the spread of luminance in a region.
Colour meanColour(const Picture& p, Region r);
float luminanceSpread(const Picture& p, Region r);
// Mean difference of luminance between horizontally neighbouring pixels: near 0 for a smooth sky,
// high for text and detail.
float roughness(const Picture& p, Region r);
// Share of horizontally neighbouring pixel pairs whose luminance differs by more than `step`:
// the strokes of text.
float edgeShare(const Picture& p, Region r, float step);
// Mean absolute difference of two pictures of the same size over a region, 0..1.
float difference(const Picture& a, const Picture& b, Region r);
// Peak signal to noise ratio of `b` against `a` (the same size) over a region, in decibels, over
// the red, green and blue values; very large for equal pictures.
double psnr(const Picture& a, const Picture& b, Region r);
// The smallest region holding every pixel whose luminance differs between `a` and `b` by more
// than `step`; empty (x1 <= x0) when none does.
Region changedBox(const Picture& a, const Picture& b, float step);
float luminance(Colour c);

}  // namespace cr::test

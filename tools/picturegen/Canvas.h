// A small drawing surface for the picture generators: premultiplied RGBA in floats, shapes drawn
// from signed distances (so every edge is anti-aliased to a pixel), and PNG output.
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace cr::pictures {

struct Vec2 {
  float x = 0, y = 0;
};
inline Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
inline Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
inline Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
inline float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float length(Vec2 a) { return std::sqrt(dot(a, a)); }

// Straight (not premultiplied) colour, components 0..1.
struct Rgba {
  float r = 0, g = 0, b = 0, a = 1;
};
inline Rgba mix(Rgba p, Rgba q, float t) {
  return {p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t, p.a + (q.a - p.a) * t};
}
inline Rgba withAlpha(Rgba c, float a) { return {c.r, c.g, c.b, a}; }

// Pixel rectangle, inclusive of x0/y0 and exclusive of x1/y1.
struct Box {
  int x0, y0, x1, y1;
};

class Canvas {
 public:
  Canvas(int width, int height) : width_(width), height_(height), pixels_(std::size_t(width) * height) {}

  int width() const { return width_; }
  int height() const { return height_; }

  // Composites `colour` over the pixel with the given coverage (0..1).
  void blend(int x, int y, Rgba colour, float coverage);
  // Composites a whole canvas of the same size over this one.
  void drawOver(const Canvas& top);
  // Replaces each pixel by the mean of its neighbourhood (three box passes: close to a Gaussian).
  void blur(int radius);
  // Multiplies every pixel's alpha (and its premultiplied colour) by `factor`.
  void fade(float factor);

  // Fills where `distance` (in pixels, negative inside) is below zero, with a one-pixel soft edge.
  void fillDistance(Box box, const std::function<float(Vec2)>& distance,
                    const std::function<Rgba(Vec2)>& colour);
  void fillDistance(Box box, const std::function<float(Vec2)>& distance, Rgba colour) {
    fillDistance(box, distance, [colour](Vec2) { return colour; });
  }

  // Fills every pixel with a colour that may depend on its position.
  void paint(const std::function<Rgba(Vec2)>& colour);

  // Writes 8-bit RGBA, un-premultiplied. Returns false (and prints why) when it cannot.
  bool savePng(const std::string& path) const;

  Box bounds() const { return {0, 0, width_, height_}; }

 private:
  struct Premultiplied {
    float r = 0, g = 0, b = 0, a = 0;
  };
  int width_, height_;
  std::vector<Premultiplied> pixels_;
};

// Signed distances (negative inside) used to build shapes.
float segmentDistance(Vec2 p, Vec2 a, Vec2 b);
float polygonDistance(Vec2 p, const std::vector<Vec2>& polygon);
float polylineDistance(Vec2 p, const std::vector<Vec2>& points);
float roundedBoxDistance(Vec2 p, Vec2 centre, Vec2 halfSize, float radius);

// Vertices of a regular polygon, the first one at `startAngle` (radians, 0 pointing right, y down).
std::vector<Vec2> regularPolygon(Vec2 centre, float radius, int sides, float startAngle);

// The box around points, grown by `margin` and clipped to the canvas.
Box boxAround(const Canvas& canvas, const std::vector<Vec2>& points, float margin);

}  // namespace cr::pictures

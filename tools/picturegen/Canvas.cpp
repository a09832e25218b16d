/*
 * Draws into a float pixel buffer and encodes it as PNG. Straight colours become premultiplied in
 * blend, which fillDistance and paint both go through; drawOver, blur and fade then work on
 * premultiplied values directly, and savePng divides the alpha out again. The free functions
 * describe shapes as distances in pixels, for use as fillDistance's callback, and boxAround limits
 * the pixels it has to visit.
 */
#include "Canvas.h"

#include <png.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <limits>

namespace cr::pictures {

// Pixels outside the canvas are ignored, so shapes may overlap its edges. Colour alpha and
// coverage multiply: 0.5 and 0.5 give 0.25, so full red over an empty pixel stores red 0.25 and
// alpha 0.25.
void Canvas::blend(int x, int y, Rgba colour, float coverage) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_ || coverage <= 0) return;
  const float a = std::clamp(colour.a * coverage, 0.0f, 1.0f);
  auto& p = pixels_[std::size_t(y) * width_ + x];
  p.r = colour.r * a + p.r * (1 - a);
  p.g = colour.g * a + p.g * (1 - a);
  p.b = colour.b * a + p.b * (1 - a);
  p.a = a + p.a * (1 - a);
}

// The top colours already contain their alpha, so multiplying them by it again would darken soft
// edges. Pixels are paired by index, which lines up rows only when the widths match.
void Canvas::drawOver(const Canvas& top) {
  for (std::size_t i = 0; i < pixels_.size() && i < top.pixels_.size(); ++i) {
    const auto& t = top.pixels_[i];
    auto& p = pixels_[i];
    p.r = t.r + p.r * (1 - t.a);
    p.g = t.g + p.g * (1 - t.a);
    p.b = t.b + p.b * (1 - t.a);
    p.a = t.a + p.a * (1 - t.a);
  }
}

// Each box pass slides a running sum along a row or column, so its cost per pixel does not grow
// with the radius.
void Canvas::blur(int radius) {
  if (radius <= 0) return;
  std::vector<Premultiplied> line;
  const auto boxPass = [&](bool horizontal) {
    const int count = horizontal ? width_ : height_;
    const int lines = horizontal ? height_ : width_;
    line.resize(std::size_t(count));
    for (int l = 0; l < lines; ++l) {
      const auto at = [&](int i) -> Premultiplied& {
        return horizontal ? pixels_[std::size_t(l) * width_ + i] : pixels_[std::size_t(i) * width_ + l];
      };
      Premultiplied sum;
      for (int i = -radius; i <= radius; ++i) {
        if (i >= 0 && i < count) {
          const auto& q = at(i);
          sum.r += q.r, sum.g += q.g, sum.b += q.b, sum.a += q.a;
        }
      }
      // The divisor stays the full window width at the borders, so the outside counts as
      // transparent: with radius 1, an edge pixel of an opaque canvas drops to 2/3 after one
      // horizontal pass.
      const float norm = 1.0f / float(2 * radius + 1);
      for (int i = 0; i < count; ++i) {
        line[std::size_t(i)] = {sum.r * norm, sum.g * norm, sum.b * norm, sum.a * norm};
        // Moves the window on by one: with radius 2 at i = 5 it covers 3 to 7, so 3 leaves and 8
        // enters.
        const int out = i - radius, in = i + radius + 1;
        if (out >= 0) {
          const auto& q = at(out);
          sum.r -= q.r, sum.g -= q.g, sum.b -= q.b, sum.a -= q.a;
        }
        if (in < count) {
          const auto& q = at(in);
          sum.r += q.r, sum.g += q.g, sum.b += q.b, sum.a += q.a;
        }
      }
      // Results are copied back only after the whole line is done, because the running sum must
      // subtract the same values it added.
      for (int i = 0; i < count; ++i) at(i) = line[std::size_t(i)];
    }
  };
  for (int pass = 0; pass < 3; ++pass) {
    boxPass(true);
    boxPass(false);
  }
}

void Canvas::fade(float factor) {
  for (auto& p : pixels_) {
    p.r *= factor;
    p.g *= factor;
    p.b *= factor;
    p.a *= factor;
  }
}

// Clips its own copy of the box; an empty or inverted box draws nothing. The colour callback runs
// only for pixels with some coverage.
void Canvas::fillDistance(Box box, const std::function<float(Vec2)>& distance,
                          const std::function<Rgba(Vec2)>& colour) {
  box.x0 = std::max(box.x0, 0);
  box.y0 = std::max(box.y0, 0);
  box.x1 = std::min(box.x1, width_);
  box.y1 = std::min(box.y1, height_);
  for (int y = box.y0; y < box.y1; ++y) {
    for (int x = box.x0; x < box.x1; ++x) {
      const Vec2 p{float(x) + 0.5f, float(y) + 0.5f};
      // Distances are taken at pixel centres: -0.5 or less covers fully, 0 covers half, and 0.5 or
      // more not at all. A distance not scaled in pixels would make the edge too soft or too hard.
      const float coverage = std::clamp(0.5f - distance(p), 0.0f, 1.0f);
      if (coverage > 0) blend(x, y, colour(p), coverage);
    }
  }
}

// The colour is composited, so one with alpha below 1 lets the existing picture show through.
void Canvas::paint(const std::function<Rgba(Vec2)>& colour) {
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) blend(x, y, colour({float(x) + 0.5f, float(y) + 0.5f}), 1.0f);
}

bool Canvas::savePng(const std::string& path) const {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (fs::path(path).has_parent_path()) fs::create_directories(fs::path(path).parent_path(), ec);
  const std::string temp = path + ".part";
  FILE* file = std::fopen(temp.c_str(), "wb");
  if (!file) {
    std::fprintf(stderr, "cannot write %s\n", temp.c_str());
    return false;
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // A libpng error in the calls below jumps back to this setjmp with a nonzero result, so the
  // branch handles failed encoding as well as failed creation.
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    std::fprintf(stderr, "cannot encode %s\n", path.c_str());
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, png_uint_32(width_), png_uint_32(height_), 8, PNG_COLOR_TYPE_RGBA,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  std::vector<std::uint8_t> row(std::size_t(width_) * 4);
  const auto byte = [](float v) { return std::uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      const auto& p = pixels_[std::size_t(y) * width_ + x];
      // Recovers straight colour: stored red 0.25 at alpha 0.25 is written as 255 with alpha 64.
      // Nearly transparent pixels get black instead of a division by almost zero.
      const float inv = p.a > 1e-6f ? 1.0f / p.a : 0.0f;
      std::uint8_t* o = &row[std::size_t(x) * 4];
      o[0] = byte(p.r * inv);
      o[1] = byte(p.g * inv);
      o[2] = byte(p.b * inv);
      o[3] = byte(p.a);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  std::fclose(file);
  fs::rename(temp, path, ec);
  if (ec) {
    std::fprintf(stderr, "cannot rename %s: %s\n", temp.c_str(), ec.message().c_str());
    return false;
  }
  return true;
}

// Projects p onto the line and clamps to the ends: from (0,0) to (10,0), the point (13,4) gives t
// = 1 and distance 5. A segment of zero length is treated as a point. The result is never
// negative.
float segmentDistance(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 ab = b - a, ap = p - a;
  const float len2 = dot(ab, ab);
  const float t = len2 > 0 ? std::clamp(dot(ap, ab) / len2, 0.0f, 1.0f) : 0.0f;
  return length(ap - ab * t);
}

// Takes the distance to the nearest edge, with the last vertex joined to the first, and makes it
// negative inside. An empty polygon returns the largest float, which fills nothing.
float polygonDistance(Vec2 p, const std::vector<Vec2>& polygon) {
  float best = std::numeric_limits<float>::max();
  bool inside = false;
  for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const Vec2 a = polygon[j], b = polygon[i];
    best = std::min(best, segmentDistance(p, a, b));
    // Counts the edges crossed by a ray towards +x; an odd count means inside, in either winding
    // order. The first test also rules out horizontal edges, so the division never has a zero
    // divisor.
    if ((b.y > p.y) != (a.y > p.y) && p.x < (a.x - b.x) * (p.y - b.y) / (a.y - b.y) + b.x) inside = !inside;
  }
  return inside ? -best : best;
}

// The line stays open and has no inside; subtracting half a width from the result gives a stroke.
// Fewer than two points return the largest float.
float polylineDistance(Vec2 p, const std::vector<Vec2>& points) {
  float best = std::numeric_limits<float>::max();
  for (std::size_t i = 1; i < points.size(); ++i)
    best = std::min(best, segmentDistance(p, points[i - 1], points[i]));
  return best;
}

// Measures from a box shrunk by the radius, then takes the radius off. With half size (10,6) and
// radius 2, a point 13 right of the centre gives q = (5,-4) and distance 5 - 2 = 3; the centre
// itself gives -6.
float roundedBoxDistance(Vec2 p, Vec2 centre, Vec2 halfSize, float radius) {
  const Vec2 q{std::fabs(p.x - centre.x) - halfSize.x + radius,
               std::fabs(p.y - centre.y) - halfSize.y + radius};
  const Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
  return length(outside) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

std::vector<Vec2> regularPolygon(Vec2 centre, float radius, int sides, float startAngle) {
  std::vector<Vec2> points;
  for (int i = 0; i < sides; ++i) {
    // With y down, angles grow clockwise on screen, so a start of -pi/2 puts the first vertex at
    // the top.
    const float a = startAngle + 2.0f * float(M_PI) * float(i) / float(sides);
    points.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
  }
  return points;
}

// The extra 1 is there because x1 and y1 are exclusive: x from 10.2 to 20.3 with margin 2 gives 8
// to 24. Without points the box comes out inverted, and fillDistance skips it.
Box boxAround(const Canvas& canvas, const std::vector<Vec2>& points, float margin) {
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (const auto& p : points) {
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  }
  return {std::max(0, int(std::floor(x0 - margin))), std::max(0, int(std::floor(y0 - margin))),
          std::min(canvas.width(), int(std::ceil(x1 + margin)) + 1),
          std::min(canvas.height(), int(std::ceil(y1 + margin)) + 1)};
}

}  // namespace cr::pictures

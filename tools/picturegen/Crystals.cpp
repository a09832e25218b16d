// The seven crystal pictures: each centre's stone as a shaded solid, ray-cast on the CPU.
//
// Every solid but the sphere is convex and given by its face planes, so a ray meets it where it
// has crossed the last entering plane before the first leaving one; the merkaba is the union of
// two such tetrahedra. The key light comes from the upper left; stones are textured with 3D value
// noise in the solid's own frame, translucent stones glow where they are thin, and 4 x 4 samples a
// pixel give clean edges on a transparent background.

#include "Canvas.h"
#include "Pictures.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace cr::pictures {
namespace {

struct Vec3 {
  double x = 0, y = 0, z = 0;
};
Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec3 operator*(Vec3 a, double s) { return {a.x * s, a.y * s, a.z * s}; }
double dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec3 normalize(Vec3 a) { return a * (1.0 / std::sqrt(dot(a, a))); }
Vec3 mix(Vec3 a, Vec3 b, double t) { return a + (b - a) * t; }
double clamp01(double v) { return v < 0 ? 0 : v > 1 ? 1 : v; }
double smoothstep(double e0, double e1, double x) {
  const double t = clamp01((x - e0) / (e1 - e0));
  return t * t * (3 - 2 * t);
}

// Rows of a rotation matrix: first about y by `yaw`, then about x by `pitch` (degrees).
struct Rotation {
  std::array<Vec3, 3> rows;
  static Rotation of(double yawDeg, double pitchDeg) {
    const double a = yawDeg * M_PI / 180, b = pitchDeg * M_PI / 180;
    const double ca = std::cos(a), sa = std::sin(a), cb = std::cos(b), sb = std::sin(b);
    // Rx(b) * Ry(a)
    return {{Vec3{ca, 0, sa}, Vec3{sb * sa, cb, -sb * ca}, Vec3{-cb * sa, sb, cb * ca}}};
  }
  Vec3 apply(Vec3 v) const { return {dot(rows[0], v), dot(rows[1], v), dot(rows[2], v)}; }
  Vec3 applyInverse(Vec3 v) const { return rows[0] * v.x + rows[1] * v.y + rows[2] * v.z; }
};

struct Plane {
  Vec3 normal;  // unit, pointing out of the solid
  double offset;
};
using Convex = std::vector<Plane>;

// Face planes of a solid whose faces face the given directions, at distance `inradius`.
Convex facesAlong(const std::vector<Vec3>& directions, double inradius) {
  Convex planes;
  for (const auto& d : directions) planes.push_back({normalize(d), inradius});
  return planes;
}

constexpr double kPhi = 1.618033988749895;

// Every solid has circumradius 1; the inradius is the circumradius times the solid's ratio.
Convex cube() {
  return facesAlong({{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}},
                    1 / std::sqrt(3.0));
}
Convex tetrahedron(double sign) {
  return facesAlong(
      {Vec3{1, 1, 1} * sign, Vec3{1, -1, -1} * sign, Vec3{-1, 1, -1} * sign, Vec3{-1, -1, 1} * sign},
      1.0 / 3.0);
}
Convex octahedron() {
  std::vector<Vec3> d;
  for (int i = 0; i < 8; ++i) d.push_back({i & 1 ? 1.0 : -1.0, i & 2 ? 1.0 : -1.0, i & 4 ? 1.0 : -1.0});
  return facesAlong(d, 1 / std::sqrt(3.0));
}
// The dodecahedron's faces face the icosahedron's vertices, and the other way round.
std::vector<Vec3> icosahedronVertices() {
  std::vector<Vec3> v;
  for (double s1 : {-1.0, 1.0})
    for (double s2 : {-1.0, 1.0}) {
      v.push_back({0, s1, s2 * kPhi});
      v.push_back({s1, s2 * kPhi, 0});
      v.push_back({s2 * kPhi, 0, s1});
    }
  return v;
}
std::vector<Vec3> dodecahedronVertices() {
  std::vector<Vec3> v;
  for (int i = 0; i < 8; ++i) v.push_back({i & 1 ? 1.0 : -1.0, i & 2 ? 1.0 : -1.0, i & 4 ? 1.0 : -1.0});
  for (double s1 : {-1.0, 1.0})
    for (double s2 : {-1.0, 1.0}) {
      v.push_back({0, s1 / kPhi, s2 * kPhi});
      v.push_back({s1 / kPhi, s2 * kPhi, 0});
      v.push_back({s2 * kPhi, 0, s1 / kPhi});
    }
  return v;
}
Convex dodecahedron() { return facesAlong(icosahedronVertices(), 0.7946544722917661); }
Convex icosahedron() { return facesAlong(dodecahedronVertices(), 0.7946544722917661); }

// --- Stone textures ---------------------------------------------------------------------------

double hash3(int x, int y, int z, int seed) {
  std::uint32_t h = std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u +
                    std::uint32_t(z) * 2147483647u + std::uint32_t(seed) * 144665u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return double(h & 0xffffff) / double(0x1000000);
}

double valueNoise(Vec3 p, int seed) {
  const int xi = int(std::floor(p.x)), yi = int(std::floor(p.y)), zi = int(std::floor(p.z));
  const double fx = p.x - xi, fy = p.y - yi, fz = p.z - zi;
  const double ux = fx * fx * (3 - 2 * fx), uy = fy * fy * (3 - 2 * fy), uz = fz * fz * (3 - 2 * fz);
  double c[2][2][2];
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j)
      for (int k = 0; k < 2; ++k) c[i][j][k] = hash3(xi + i, yi + j, zi + k, seed);
  const auto lerp = [](double a, double b, double t) { return a + (b - a) * t; };
  const double x00 = lerp(c[0][0][0], c[1][0][0], ux), x10 = lerp(c[0][1][0], c[1][1][0], ux);
  const double x01 = lerp(c[0][0][1], c[1][0][1], ux), x11 = lerp(c[0][1][1], c[1][1][1], ux);
  return lerp(lerp(x00, x10, uy), lerp(x01, x11, uy), uz);
}

double fbm(Vec3 p, int seed) {
  double sum = 0, amp = 0.5, norm = 0;
  for (int o = 0; o < 5; ++o) {
    sum += amp * valueNoise(p, seed + o * 17);
    norm += amp;
    p = p * 2.03;
    amp *= 0.5;
  }
  return sum / norm;
}

enum class Pattern { Jasper, Carnelian, Jade, Aventurine, Lapis, Amethyst, Quartz };

struct Stone {
  Pattern pattern;
  Vec3 light, dark, accent;  // display colours
  double translucency;       // 0 opaque .. 1 clear
  double specular, shininess;
  double edgeGlow;
};

Vec3 stoneColour(const Stone& s, Vec3 p) {
  switch (s.pattern) {
    case Pattern::Jasper: {
      const double f = fbm(p * 3.0, 11);
      const double vein = 1 - smoothstep(0.0, 0.045, std::fabs(fbm(p * 1.7 + Vec3{3, 1, 2}, 23) - 0.5));
      Vec3 c = mix(s.dark, s.light, smoothstep(0.3, 0.7, f));
      c = mix(c, s.accent, 0.75 * vein);
      return c;
    }
    case Pattern::Carnelian: {
      const double f = fbm(p * 2.0, 31);
      const double bands = 0.5 + 0.5 * std::sin((p.y * 3.5 + f * 4.0) * M_PI);
      return mix(s.dark, s.light, 0.35 + 0.65 * bands * smoothstep(0.2, 0.8, f + 0.2));
    }
    case Pattern::Jade: {
      const double f = fbm(p * 2.4, 41);
      const double spots = smoothstep(0.62, 0.75, fbm(p * 5.0 + Vec3{7, 7, 7}, 43));
      return mix(mix(s.dark, s.light, smoothstep(0.25, 0.75, f)), s.accent, 0.5 * spots);
    }
    case Pattern::Aventurine: {
      const double f = fbm(p * 2.8, 51);
      return mix(s.dark, s.light, smoothstep(0.25, 0.8, f));
    }
    case Pattern::Lapis: {
      const double f = fbm(p * 2.6, 61);
      Vec3 c = mix(s.dark, s.light, smoothstep(0.3, 0.75, f));
      const double wisp = smoothstep(0.66, 0.78, fbm(p * 1.6 + Vec3{5, 2, 9}, 63));
      c = mix(c, Vec3{0.82, 0.86, 0.92}, 0.55 * wisp);
      // Pyrite flecks: a round grain in a few cells of a fine lattice.
      const Vec3 q = p * 20.0;
      const int x = int(std::floor(q.x)), y = int(std::floor(q.y)), z = int(std::floor(q.z));
      if (hash3(x, y, z, 67) > 0.8) {
        const Vec3 grain{x + 0.25 + 0.5 * hash3(x, y, z, 68), y + 0.25 + 0.5 * hash3(x, y, z, 69),
                         z + 0.25 + 0.5 * hash3(x, y, z, 70)};
        const Vec3 d = q - grain;
        c = mix(c, s.accent, 1 - smoothstep(0.14, 0.22, std::sqrt(dot(d, d))));
      }
      return c;
    }
    case Pattern::Amethyst: {
      const double f = fbm(p * 2.0, 71);
      const double t = clamp01(0.5 + 0.45 * p.y + 0.35 * (f - 0.5));
      const double bands = 0.5 + 0.5 * std::sin((std::fabs(p.x) * 2.0 + p.y * 5.0 + f * 2.0) * M_PI);
      return mix(mix(s.dark, s.light, t), s.accent, 0.18 * bands);
    }
    case Pattern::Quartz: {
      const double milk = smoothstep(0.62, 0.8, fbm(p * 2.2, 81));
      return mix(s.light, s.accent, 0.6 * milk);
    }
  }
  return s.light;
}

// Tiny mirror-like flakes (aventurine's fuchsite, lapis's pyrite) that catch the light.
double glitter(Vec3 p, Vec3 halfway, int seed) {
  const Vec3 q = p * 55.0;
  const int x = int(std::floor(q.x)), y = int(std::floor(q.y)), z = int(std::floor(q.z));
  if (hash3(x, y, z, seed) < 0.93) return 0;
  const Vec3 flake = normalize(
      {hash3(x, y, z, seed + 1) - 0.5, hash3(x, y, z, seed + 2) - 0.5, hash3(x, y, z, seed + 3) + 0.2});
  return std::pow(std::max(0.0, dot(flake, halfway)), 40.0);
}

struct Crystal {
  std::vector<Convex> parts;  // empty: the sphere
  double sphereRadius;
  double yaw, pitch;
  double pixelsPerUnit;
  Stone stone;
};

Crystal crystalFor(int centre) {
  switch (centre) {
    case 1:
      return {
          {cube()},
          0,
          35,
          24,
          215,
          {Pattern::Jasper, {0.78, 0.20, 0.13}, {0.55, 0.08, 0.06}, {0.30, 0.05, 0.04}, 0.0, 0.35, 40, 0.10}};
    case 2:
      return {{icosahedron()},
              0,
              20,
              16,
              215,
              {Pattern::Carnelian, {0.98, 0.52, 0.18}, {0.78, 0.22, 0.06}, {1, 1, 1}, 0.5, 0.7, 80, 0.16}};
    case 3:
      return {
          {tetrahedron(-1)},
          0,
          -32,
          24,
          235,
          {Pattern::Jade, {0.93, 0.86, 0.44}, {0.66, 0.66, 0.24}, {0.80, 0.70, 0.28}, 0.3, 0.35, 22, 0.10}};
    case 4:
      return {{octahedron()},
              0,
              30,
              14,
              215,
              {Pattern::Aventurine, {0.26, 0.62, 0.36}, {0.10, 0.38, 0.22}, {1, 1, 1}, 0.1, 0.5, 50, 0.12}};
    case 5:
      return {
          {},
          0.86,
          0,
          0,
          225,
          {Pattern::Lapis, {0.16, 0.28, 0.72}, {0.06, 0.10, 0.42}, {0.98, 0.80, 0.36}, 0.0, 0.55, 60, 0.0}};
    case 6:
      return {{dodecahedron()},
              0,
              18,
              20,
              230,
              {Pattern::Amethyst,
               {0.64, 0.38, 0.84},
               {0.30, 0.08, 0.46},
               {0.92, 0.84, 1.0},
               0.4,
               0.75,
               90,
               0.18}};
    default:
      return {{tetrahedron(1), tetrahedron(-1)},
              0,
              24,
              18,
              240,
              {Pattern::Quartz, {0.80, 0.90, 1.0}, {0.62, 0.74, 0.90}, {1, 1, 1}, 0.85, 1.0, 120, 0.6}};
  }
}

struct Hit {
  double tIn, tOut;
  Vec3 normalIn, normalOut;
  const Convex* part;
};

bool intersect(const Convex& planes, Vec3 origin, Vec3 dir, Hit& hit) {
  double tIn = -1e30, tOut = 1e30;
  Vec3 nIn, nOut;
  for (const auto& pl : planes) {
    const double denom = dot(pl.normal, dir);
    const double dist = pl.offset - dot(pl.normal, origin);
    if (std::fabs(denom) < 1e-12) {
      if (dist < 0) return false;
      continue;
    }
    const double t = dist / denom;
    if (denom < 0) {
      if (t > tIn) tIn = t, nIn = pl.normal;
    } else if (t < tOut) {
      tOut = t, nOut = pl.normal;
    }
  }
  if (tIn > tOut) return false;
  hit = {tIn, tOut, nIn, nOut, &planes};
  return true;
}

struct Sample {
  Vec3 colour;
  double alpha = 0;
};

Sample shade(const Crystal& c, const std::vector<Convex>& viewParts, const Rotation& rot, Vec3 origin) {
  const Vec3 dir{0, 0, -1};
  Hit hit{};
  bool found = false;
  if (viewParts.empty()) {
    const double b2 = origin.x * origin.x + origin.y * origin.y;
    const double r2 = c.sphereRadius * c.sphereRadius;
    if (b2 > r2) return {};
    const double h = std::sqrt(r2 - b2);
    const Vec3 pIn{origin.x, origin.y, h};
    hit = {origin.z - h, origin.z + h, pIn * (1 / c.sphereRadius),
           Vec3{origin.x, origin.y, -h} * (1 / c.sphereRadius), nullptr};
    found = true;
  } else {
    for (const auto& part : viewParts) {
      Hit h{};
      if (intersect(part, origin, dir, h) && (!found || h.tIn < hit.tIn)) hit = h, found = true;
    }
  }
  if (!found) return {};

  const Stone& s = c.stone;
  const Vec3 p = origin + dir * hit.tIn;
  const Vec3 n = hit.normalIn;
  const Vec3 view{0, 0, 1};
  const Vec3 key = normalize({-0.55, 0.62, 0.58});
  const Vec3 fill = normalize({0.7, -0.25, 0.45});
  const Vec3 halfway = normalize(key + view);
  const Vec3 local = rot.applyInverse(p);

  // Faceted solids keep crisp facets but take a little of a rounded normal, so that light and
  // highlight run across each face instead of filling it evenly.
  const Vec3 rounded = normalize(p);
  const Vec3 lightNormal = hit.part ? normalize(n * 0.88 + rounded * 0.12) : n;
  const Vec3 specNormal = hit.part ? normalize(n * 0.6 + rounded * 0.4) : n;

  const Vec3 base = stoneColour(s, local);
  const double diffuse = std::max(0.0, dot(lightNormal, key));
  const double ambient = 0.30 + 0.16 * (0.5 + 0.5 * n.y);
  Vec3 colour = base * (ambient + 0.82 * diffuse + 0.18 * std::max(0.0, dot(n, fill)));

  // Light through a translucent stone: brighter where it is thin, and the far faces show faintly.
  if (s.translucency > 0) {
    const double thickness = hit.tOut - hit.tIn;
    const double through = std::exp(-thickness * 1.1);
    const double backLight = 0.5 + 0.5 * dot(hit.normalOut * -1.0, key);
    colour = colour * (1 - 0.45 * s.translucency) +
             s.light * (s.translucency * (0.35 + 0.55 * through) * (0.6 + 0.4 * backLight));
  }

  const double nh = std::max(0.0, dot(specNormal, halfway));
  double highlight = s.specular * (std::pow(nh, s.shininess) + 0.12 * std::pow(nh, 8.0));
  if (s.pattern == Pattern::Aventurine) highlight += 0.9 * glitter(local, rot.applyInverse(halfway), 91);
  if (s.pattern == Pattern::Lapis) highlight += 0.5 * glitter(local, rot.applyInverse(halfway), 93);
  const double fresnel = std::pow(1 - std::max(0.0, dot(n, view)), 3.0);

  // Facet edges catch a little light, as a polished stone's do.
  double edge = 0;
  if (hit.part && s.edgeGlow > 0) {
    double nearest = 1e30;
    for (const auto& pl : *hit.part) {
      const double d = pl.offset - dot(pl.normal, p);
      if (dot(pl.normal, n) < 0.999) nearest = std::min(nearest, d);
    }
    edge = 1 - smoothstep(0.0, 0.03, nearest);
  }

  colour = colour + Vec3{1, 1, 1} * (highlight + 0.22 * fresnel + s.edgeGlow * edge);
  if (s.pattern == Pattern::Quartz) {
    // A faint play of colour on the facets of clear crystal.
    const double hue = 0.5 + 0.5 * (n.x * 0.7 + n.y * 0.3);
    colour = colour + Vec3{0.10 * hue, 0.04, 0.10 * (1 - hue)} * 0.6;
  }
  colour = {clamp01(colour.x), clamp01(colour.y), clamp01(colour.z)};
  // Clear crystal: the faces turned to the light are bright, those turned away let the
  // background through, and the edges and highlights stay opaque, as cut glass reads.
  const double alpha =
      s.translucency > 0.7 ? clamp01(0.35 + 0.35 * diffuse + 0.45 * fresnel + 0.7 * edge + highlight) : 1.0;
  return {colour, alpha};
}

}  // namespace

bool makeCrystal(int centre, const std::string& outPath) {
  const Crystal c = crystalFor(centre);
  const Rotation rot = Rotation::of(c.yaw, c.pitch);
  std::vector<Convex> viewParts;
  for (const auto& part : c.parts) {
    Convex turned;
    for (const auto& pl : part) turned.push_back({rot.apply(pl.normal), pl.offset});
    viewParts.push_back(turned);
  }

  Canvas canvas(kCrystalSize, kCrystalSize);
  constexpr int kGrid = 4;
  const double half = kCrystalSize / 2.0;
  for (int y = 0; y < kCrystalSize; ++y) {
    for (int x = 0; x < kCrystalSize; ++x) {
      Vec3 sum;
      double alphaSum = 0;
      for (int sy = 0; sy < kGrid; ++sy)
        for (int sx = 0; sx < kGrid; ++sx) {
          const double px = x + (sx + 0.5) / kGrid, py = y + (sy + 0.5) / kGrid;
          const Vec3 origin{(px - half) / c.pixelsPerUnit, -(py - half) / c.pixelsPerUnit, 5.0};
          const Sample s = shade(c, viewParts, rot, origin);
          sum = sum + s.colour * s.alpha;
          alphaSum += s.alpha;
        }
      if (alphaSum <= 0) continue;
      const Vec3 colour = sum * (1 / alphaSum);
      canvas.blend(x, y, {float(colour.x), float(colour.y), float(colour.z), 1.0f},
                   float(alphaSum / (kGrid * kGrid)));
    }
  }
  return canvas.savePng(outPath);
}

}  // namespace cr::pictures

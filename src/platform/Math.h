// Small value types of the engine core: vectors, quaternions, 4 x 4 matrices, colours and rectangles.
// Single precision throughout; formulas are evaluated in the order they are written so results are
// reproducible to the last bit. What needs an angle is in Math.cpp, so that this header, which
// every source sees, does not bring <cmath>; the square roots of lengths, which the frame takes
// often, stay here as the compiler's own square root (which is what std::sqrt of a float calls).
#pragma once

namespace cr {

inline float squareRoot(float v) { return __builtin_sqrtf(v); }

constexpr float kPi = 3.14159265358979f;
constexpr float kDegToRad = kPi / 180.0f;
constexpr float kRadToDeg = 180.0f / kPi;

struct Vector2 {
  float x = 0, y = 0;
  friend bool operator==(Vector2, Vector2) = default;
};

struct Vector3 {
  float x = 0, y = 0, z = 0;

  friend Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
  friend Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
  friend Vector3 operator*(float s, Vector3 a) { return {s * a.x, s * a.y, s * a.z}; }
  friend Vector3 operator/(Vector3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
  Vector3& operator+=(Vector3 b) { return *this = *this + b; }
  Vector3& operator-=(Vector3 b) { return *this = *this - b; }
  friend bool operator==(Vector3, Vector3) = default;

  float length() const { return squareRoot(x * x + y * y + z * z); }
  Vector3 normalized() const {
    float l = length();
    return l > 1e-12f ? *this / l : Vector3{};
  }
  // Component-wise product, as a scale is applied.
  static Vector3 scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static float dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  static Vector3 cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static Vector3 lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
  static float distance(Vector3 a, Vector3 b) { return (a - b).length(); }
};

// A rotation. The world frame is left-handed (x right, y up, z forward); a positive turn about y
// takes +z towards +x. Euler angles are in degrees and applied z first, then x, then y.
struct Quaternion {
  float x = 0, y = 0, z = 0, w = 1;

  static Quaternion identity() { return {}; }
  static Quaternion angleAxis(float degrees, Vector3 axis);
  static Quaternion euler(float xDeg, float yDeg, float zDeg) {
    return angleAxis(yDeg, {0, 1, 0}) * angleAxis(xDeg, {1, 0, 0}) * angleAxis(zDeg, {0, 0, 1});
  }
  static Quaternion euler(Vector3 e) { return euler(e.x, e.y, e.z); }

  friend Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
  }
  friend Vector3 operator*(Quaternion q, Vector3 v) {
    // v' = v + 2w(u x v) + 2 u x (u x v), u = (x, y, z)
    Vector3 u{q.x, q.y, q.z};
    Vector3 t = Vector3::cross(u, v) * 2.0f;
    return v + t * q.w + Vector3::cross(u, t);
  }
  friend bool operator==(Quaternion, Quaternion) = default;

  Quaternion conjugate() const { return {-x, -y, -z, w}; }
  Quaternion normalized() const {
    float l = squareRoot(x * x + y * y + z * z + w * w);
    return l > 1e-12f ? Quaternion{x / l, y / l, z / l, w / l} : identity();
  }
  // Euler angles in degrees, each in [0, 360), such that euler(result) == *this.
  Vector3 eulerAngles() const;
};

// A 4 x 4 transform, column-major as GL takes it.
struct Matrix4 {
  float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  float& at(int row, int col) { return m[col * 4 + row]; }
  float at(int row, int col) const { return m[col * 4 + row]; }
  friend Matrix4 operator*(const Matrix4& a, const Matrix4& b) {
    Matrix4 r;
    for (int c = 0; c < 4; ++c)
      for (int row = 0; row < 4; ++row) {
        float s = 0;
        for (int k = 0; k < 4; ++k) s += a.at(row, k) * b.at(k, c);
        r.at(row, c) = s;
      }
    return r;
  }
  Vector3 transformPoint(Vector3 p) const {
    return {at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3),
            at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3),
            at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3)};
  }
  Vector3 transformVector(Vector3 v) const {
    return {at(0, 0) * v.x + at(0, 1) * v.y + at(0, 2) * v.z,
            at(1, 0) * v.x + at(1, 1) * v.y + at(1, 2) * v.z,
            at(2, 0) * v.x + at(2, 1) * v.y + at(2, 2) * v.z};
  }
};

// Translation, then rotation, then scale applied to a point: T * R * S.
inline Matrix4 trs(Vector3 t, Quaternion r, Vector3 s) {
  Matrix4 m;
  Vector3 cx = r * Vector3{1, 0, 0}, cy = r * Vector3{0, 1, 0}, cz = r * Vector3{0, 0, 1};
  const Vector3 cols[3] = {cx * s.x, cy * s.y, cz * s.z};
  for (int c = 0; c < 3; ++c) {
    m.at(0, c) = cols[c].x;
    m.at(1, c) = cols[c].y;
    m.at(2, c) = cols[c].z;
  }
  m.at(0, 3) = t.x;
  m.at(1, 3) = t.y;
  m.at(2, 3) = t.z;
  return m;
}

struct Colour {
  float r = 0, g = 0, b = 0, a = 0;
  friend bool operator==(Colour, Colour) = default;
  friend Colour operator*(Colour c, float s) { return {c.r * s, c.g * s, c.b * s, c.a * s}; }
  static Colour lerp(Colour a, Colour b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
  }
};

// The relative luminance of an opaque sRGB colour as a screen shows it (0 black to 1 white), and
// the contrast ratio of two (1 to 21) that legibility is judged by.
float relativeLuminance(Colour c);
inline float contrastRatio(Colour a, Colour b) {
  const float la = relativeLuminance(a), lb = relativeLuminance(b);
  return ((la > lb ? la : lb) + 0.05f) / ((la > lb ? lb : la) + 0.05f);
}

// A rectangle in screen pixels, y up from the bottom edge.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  friend bool operator==(Rect, Rect) = default;
};

}  // namespace cr

/*
 * Holds the maths that needs trigonometry or powers: making a rotation from an axis and angle,
 * reading Euler angles back, and weighing a colour's brightness.
 */
#include "platform/Math.h"

#include <cmath>

namespace cr {

Quaternion Quaternion::angleAxis(float degrees, Vector3 axis) {
  Vector3 n = axis.normalized();
  float h = degrees * kDegToRad * 0.5f;
  float s = std::sin(h);
  return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

Vector3 Quaternion::eulerAngles() const {
  // Inverse of euler(): q = Ry * Rx * Rz.
  Quaternion q = normalized();
  float sinX = 2.0f * (q.w * q.x - q.y * q.z);
  // Rounding can carry the sine just past 1, where asin would return NaN.
  sinX = sinX > 1.0f ? 1.0f : (sinX < -1.0f ? -1.0f : sinX);
  float ex, ey, ez;
  // With x at 90 degrees either way, y and z turn about the same line, so z is set to 0 and y
  // takes the whole turn.
  if (std::fabs(sinX) > 0.99999f) {
    ex = std::copysign(90.0f, sinX);
    ey = std::atan2(2.0f * (q.w * q.y - q.x * q.z), 1.0f - 2.0f * (q.y * q.y + q.z * q.z)) * kRadToDeg;
    ez = 0.0f;
  } else {
    ex = std::asin(sinX) * kRadToDeg;
    ey = std::atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y)) * kRadToDeg;
    ez = std::atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z)) * kRadToDeg;
  }
  auto wrap = [](float a) {
    // fmod keeps the sign, so -90 stays -90 and becomes 270 below.
    float r = std::fmod(a, 360.0f);
    return r < 0 ? r + 360.0f : r;
  };
  return {wrap(ex), wrap(ey), wrap(ez)};
}

float relativeLuminance(Colour c) {
  auto linear = [](float v) {
    v = v < 0 ? 0 : (v > 1 ? 1 : v);
    return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
  };
  return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

}  // namespace cr

/*
 * Turns a sky material into values the sky pass can draw, and computes colours in OKLab for the
 * fog and the room. describeSky reads and clamps the material into a SkyLook; fogColour takes its
 * horizon, exposure and tint, has tintWash measure the tint once, and passes the result to washed.
 * roomTone stands apart and shares only the colour conversions. The functions keep no state, so
 * they may be called in any order.
 */
#include "runtime/Sky.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace cr {

namespace {

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// OKLab from display values and back, as the shaders compute it (a plain 2.2 gamma).
struct Lab {
  float L, a, b;
};

Lab oklab(Colour c) {
  // A negative base with a fractional exponent gives NaN, so negative channels are cut to 0 first.
  auto lin = [](float v) { return std::pow(std::max(v, 0.0f), 2.2f); };
  const float r = lin(c.r), g = lin(c.g), b = lin(c.b);
  const float l = std::cbrt(0.4122215f * r + 0.5363325f * g + 0.0514460f * b);
  const float m = std::cbrt(0.2119035f * r + 0.6806995f * g + 0.1073970f * b);
  const float s = std::cbrt(0.0883025f * r + 0.2817188f * g + 0.6299787f * b);
  return {0.2104543f * l + 0.7936178f * m - 0.0040720f * s, 1.9779985f * l - 2.4285922f * m + 0.4505937f * s,
          0.0259040f * l + 0.7827718f * m - 0.8086758f * s};
}

Colour fromOklab(Lab c, float alpha) {
  float l = c.L + 0.3963378f * c.a + 0.2158038f * c.b;
  float m = c.L - 0.1055613f * c.a - 0.0638542f * c.b;
  float s = c.L - 0.0894842f * c.a - 1.2914855f * c.b;
  // Cubing undoes the cube roots taken in oklab().
  l = l * l * l;
  m = m * m * m;
  s = s * s * s;
  // A strong hue can leave a linear channel below 0; it is cut here, but nothing limits a result
  // above 1.
  auto disp = [](float v) { return std::pow(std::max(v, 0.0f), 1.0f / 2.2f); };
  return {disp(4.0767417f * l - 3.3077116f * m + 0.2309699f * s),
          disp(-1.2684380f * l + 2.6097574f * m - 0.3413194f * s),
          disp(-0.0041961f * l - 0.7034186f * m + 1.7076147f * s), alpha};
}

// Shares of a tint's brightening and of its hue that the sky takes.
constexpr float kLiftShare = 0.4f, kHueShare = 0.5f;
constexpr float kMaxChroma = 0.16f;
// At most kKnee + kRoll = 0.94 comes out; a lightness of 1 becomes about 0.91.
constexpr float kKnee = 0.8f, kRoll = 0.14f;  // lightness kept below the knee, rolled off above

}  // namespace

SkyLook describeSky(const SkyMaterial* m) {
  SkyLook s;
  if (!m) return s;
  // A colour the material lacks keeps the SkyLook default.
  auto colour = [&](std::string_view name, Colour& out) {
    if (m->hasColour(name)) out = m->colour(name);
  };
  colour("_ZenithColor", s.zenith);
  colour("_HorizonColor", s.horizon);
  colour("_GroundColor", s.ground);
  colour("_SunColor", s.sun);
  colour("_CloudColor", s.cloud);
  colour("_AuroraColor", s.aurora);
  colour("_AuroraColor2", s.aurora2);
  colour("_NebulaColor", s.nebula);

  // A parameter the material does not list is 0, as its documentation says.
  auto param = [&](std::string_view name) { return m->param(name, 0.0f); };
  // Where the current field is passed as the fallback, the SkyLook default survives a missing
  // parameter; through param() it becomes 0, so a missing horizonGlow gives 0, not 0.2.
  s.horizonExponent = std::clamp(m->param("horizonExponent", s.horizonExponent), 0.05f, 8.0f);
  s.horizonGlow = clamp01(param("horizonGlow"));
  const Vector3 sun{param("sunDirX"), param("sunDirY"), param("sunDirZ")};
  // A zero vector has no direction to normalise, so the default sun direction stays.
  if (sun.length() > 1e-6f) s.sunDirection = sun.normalized();
  s.sunSize = std::clamp(param("sunSize"), 0.0f, 30.0f);
  s.sunGlow = clamp01(param("sunGlow"));
  s.sunGlowSize = std::clamp(m->param("sunGlowSize", s.sunGlowSize), 0.5f, 120.0f);
  s.starDensity = clamp01(param("starDensity"));
  s.starBrightness = clamp01(param("starBrightness"));
  s.starTwinkle = clamp01(param("starTwinkle"));
  s.cloudCover = clamp01(param("cloudCover"));
  s.cloudSoftness = clamp01(param("cloudSoftness"));
  s.cloudScale = std::clamp(m->param("cloudScale", s.cloudScale), 1.0f, 180.0f);
  s.cloudSpeed = std::clamp(param("cloudSpeed"), -30.0f, 30.0f);
  s.cloudHeight = std::clamp(m->param("cloudHeight", s.cloudHeight), 1.0f, 90.0f);
  s.auroraStrength = clamp01(param("auroraStrength"));
  s.auroraHeight = std::clamp(m->param("auroraHeight", s.auroraHeight), 0.0f, 90.0f);
  s.auroraWidth = std::clamp(m->param("auroraWidth", s.auroraWidth), 1.0f, 90.0f);
  s.auroraSpeed = std::clamp(m->param("auroraSpeed", s.auroraSpeed), 0.0f, 60.0f);
  s.nebulaStrength = clamp01(param("nebulaStrength"));
  s.nebulaScale = std::clamp(m->param("nebulaScale", s.nebulaScale), 1.0f, 180.0f);
  s.hazeStrength = clamp01(param("hazeStrength"));
  s.exposure = std::clamp(m->param("exposure", 1.0f), 0.0f, 4.0f);

  // With neither property the tint stays 0.5 grey, which washes neutrally.
  if (m->tintProperty == TintProperty::Tint)
    s.tint = m->colour("_Tint");
  else if (m->tintProperty == TintProperty::SkyTint)
    s.tint = m->colour("_SkyTint");
  return s;
}

TintWash tintWash(Colour tint) {
  const Lab grey = oklab({0.5f, 0.5f, 0.5f, 1});
  const Lab t = oklab({clamp01(tint.r), clamp01(tint.g), clamp01(tint.b), 1});
  TintWash w;
  const float ratio = t.L / grey.L;
  // Only one of the two is set: a 0.25 grey tint gives a lightScale of about 0.6, a white one a
  // lightLift of 0.4.
  if (ratio < 1.0f)
    w.lightScale = ratio;
  else
    w.lightLift = std::min((t.L - grey.L) / (1.0f - grey.L), 1.0f) * kLiftShare;
  // Subtracting grey's own a and b leaves exactly 0 for the neutral tint.
  w.a = (t.a - grey.a) * kHueShare;
  w.b = (t.b - grey.b) * kHueShare;
  return w;
}

Colour washed(Colour c, const TintWash& w) {
  // Keep in step with washed() in the sky shader (Shaders.h).
  const Lab lab = oklab(c);
  float L = lab.L * w.lightScale;
  L += w.lightLift * (1.0f - L);
  // The added hue fades with lightness, half at 0.3, so black stays black.
  const float k = std::min(L / 0.6f, 1.0f);
  float a = lab.a * w.lightScale + w.a * k, b = lab.b * w.lightScale + w.b * k;
  const float chroma = std::sqrt(a * a + b * b);
  // Both axes shrink together, which keeps the hue: (0.12, 0.16) has chroma 0.2 and becomes
  // (0.096, 0.128).
  if (chroma > kMaxChroma) a *= kMaxChroma / chroma, b *= kMaxChroma / chroma;
  // This runs for a neutral tint too. The curve meets the knee with slope 1, so no edge shows in a
  // gradient.
  if (L > kKnee) L = kKnee + kRoll * (1.0f - std::exp(-(L - kKnee) / kRoll));
  return fromOklab({L, a, b}, c.a);
}

Colour fogColour(const SkyLook& s) {
  // Keep in step with the sky shader (Shaders.h) at elevation 0: horizon, glow, haze, exposure, tint.
  const float k = (1.0f + 0.5f * s.horizonGlow) * s.exposure;
  // Glow and exposure come before the wash, so an overexposed horizon is still rolled off.
  return washed({s.horizon.r * k, s.horizon.g * k, s.horizon.b * k, 1}, tintWash(s.tint));
}

RoomTone roomTone(Colour crystal) {
  const Lab lab = oklab({clamp01(crystal.r), clamp01(crystal.g), clamp01(crystal.b), 1});
  // Share is 0 up to a chroma of 0.015, half at 0.03 and full from 0.045.
  const float chroma = std::sqrt(lab.a * lab.a + lab.b * lab.b);
  RoomTone t;
  // A colour faded in from black has its hue from the start: only a nearly grey crystal has none.
  t.share = std::clamp((chroma - 0.015f) / 0.03f, 0.0f, 1.0f);
  // The hue as a unit vector; a grey crystal gets zeros rather than a division by almost nothing,
  // and its tones come out grey.
  const float ca = chroma > 1e-6f ? lab.a / chroma : 0, cb = chroma > 1e-6f ? lab.b / chroma : 0;
  auto lch = [&](float L, float c) { return fromOklab({L, ca * c, cb * c}, 1); };
  t.floor = lch(0.56f, 0.085f);
  t.glow = lch(0.74f, 0.10f);
  t.glass = lch(0.78f, 0.11f);
  return t;
}

}  // namespace cr

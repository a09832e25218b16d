#include "runtime/Sky.h"

#include <algorithm>
#include <string_view>

namespace cr {

namespace {

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

}  // namespace

SkyLook describeSky(const SkyMaterial* m) {
  SkyLook s;
  if (!m) return s;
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
  s.horizonExponent = std::clamp(m->param("horizonExponent", s.horizonExponent), 0.05f, 8.0f);
  s.horizonGlow = clamp01(param("horizonGlow"));
  const Vector3 sun{param("sunDirX"), param("sunDirY"), param("sunDirZ")};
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

  if (m->tintProperty == TintProperty::Tint)
    s.tint = m->colour("_Tint");
  else if (m->tintProperty == TintProperty::SkyTint)
    s.tint = m->colour("_SkyTint");
  return s;
}

Colour fogColour(const SkyLook& s) {
  // Keep in step with the sky shader (Shaders.h) at elevation 0: horizon, glow, haze, exposure, tint.
  Colour c = s.horizon;
  const float glow = 1.0f + 0.5f * s.horizonGlow;
  c = {c.r * glow, c.g * glow, c.b * glow, 1};
  const float k = s.exposure * 2.0f;
  return {c.r * k * s.tint.r, c.g * k * s.tint.g, c.b * k * s.tint.b, 1};
}

}  // namespace cr

// The eight sky materials, "01" to "08". Each is a procedural sky described by data; the renderer
// draws one sky model from the parameters below and takes `look` as the name of the mood (for any
// feature it wants to treat specially). Directions are in the world frame (y up, left-handed, the
// camera looks along -z at the figures). A parameter a material does not list is 0.
//
// Colour properties (SkyMaterial::colours; alpha unused unless stated):
//   _ZenithColor    colour straight overhead
//   _HorizonColor   colour at the horizon, blended up to the zenith colour
//   _GroundColor    colour below the horizon (the lower half of the sky sphere)
//   _SunColor       colour of the sun disc and its glow
//   _CloudColor     colour of the lit side of the clouds
//   _AuroraColor    main colour of the aurora curtains; _AuroraColor2 the colour of their tops
//   _NebulaColor    colour of the nebula clouds of the deep sky
//   _Tint or _SkyTint  the tint (exactly one of them per material). The sky's final colour is
//                   sky x 2 x tint, per channel, so the neutral grey tint (0.5) shows the sky as
//                   designed and black hides it. The tint's alpha is not used: a fade leaves it 0.
//
// Float parameters (SkyMaterial::params):
//   horizonExponent  shape of the zenith-to-horizon blend: t = (elevation / 90 deg) ^ exponent;
//                    below 1 the horizon colour stays low, above 1 it climbs high
//   horizonGlow      0..1, a bright band along the horizon in the horizon colour
//   sunDirX/Y/Z      direction towards the sun (normalised by the renderer); sunDirY < 0 puts the sun
//                    below the horizon, where only its glow shows
//   sunSize          angular radius of the sun disc in degrees (0: no disc)
//   sunGlow          0..1, strength of the halo round the sun
//   sunGlowSize      angular radius of the halo in degrees
//   starDensity      0..1, share of the sky's cells holding a star (0.01 is a clear country night)
//   starBrightness   0..1, brightness of the brightest stars; fainter ones scale down from it
//   starTwinkle      0..1, how much the stars flicker over time
//   cloudCover       0..1, share of the sky covered by clouds
//   cloudSoftness    0..1, 0 crisp edges, 1 fully blurred
//   cloudScale       size of a cloud cell in degrees of sky
//   cloudSpeed       drift of the clouds in degrees per second, along +x
//   cloudHeight      elevation in degrees up to which the clouds reach from the horizon
//   auroraStrength   0..1, brightness of the aurora curtains
//   auroraHeight     elevation in degrees of the middle of the curtains
//   auroraWidth      vertical extent of the curtains in degrees
//   auroraSpeed      how fast the curtains ripple, cycles per minute
//   nebulaStrength   0..1, brightness of the nebula clouds
//   nebulaScale      size of a nebula cell in degrees of sky
//   hazeStrength     0..1, a soft veil of the horizon colour over the whole sky (sun glare, mist)
//   exposure         overall brightness factor before the tint (1 as designed)
#include "scene/SkyMaterials.h"

#include <initializer_list>
#include <string>
#include <utility>

namespace cr {

namespace {

struct SkyDef {
  const char* name;
  const char* look;
  const char* tintProperty;  // "_Tint" or "_SkyTint"
  std::initializer_list<std::pair<const char*, Colour>> colours;
  std::initializer_list<std::pair<const char*, float>> params;
};

constexpr Colour kNeutralTint{0.5f, 0.5f, 0.5f, 1};

const SkyDef kSkies[] = {
    {"01",
     "dawn",
     "_Tint",
     {{"_ZenithColor", {0.32f, 0.42f, 0.68f, 1}},
      {"_HorizonColor", {0.98f, 0.72f, 0.55f, 1}},
      {"_GroundColor", {0.30f, 0.26f, 0.28f, 1}},
      {"_SunColor", {1.00f, 0.86f, 0.62f, 1}}},
     {{"horizonExponent", 0.55f},
      {"horizonGlow", 0.45f},
      {"sunDirX", 0.55f},
      {"sunDirY", 0.08f},
      {"sunDirZ", -0.83f},
      {"sunSize", 1.6f},
      {"sunGlow", 0.6f},
      {"sunGlowSize", 28},
      {"starDensity", 0.002f},
      {"starBrightness", 0.25f},
      {"cloudCover", 0.15f},
      {"cloudSoftness", 0.8f},
      {"cloudScale", 18},
      {"cloudSpeed", 0.3f},
      {"cloudHeight", 20},
      {"hazeStrength", 0.15f},
      {"exposure", 1}}},
    {"02",
     "dusk",
     "_SkyTint",
     {{"_ZenithColor", {0.18f, 0.20f, 0.45f, 1}},
      {"_HorizonColor", {0.95f, 0.48f, 0.30f, 1}},
      {"_GroundColor", {0.20f, 0.14f, 0.18f, 1}},
      {"_SunColor", {1.00f, 0.55f, 0.30f, 1}},
      {"_CloudColor", {0.90f, 0.50f, 0.45f, 1}}},
     {{"horizonExponent", 0.45f},
      {"horizonGlow", 0.6f},
      {"sunDirX", -0.70f},
      {"sunDirY", 0.03f},
      {"sunDirZ", -0.71f},
      {"sunSize", 2.0f},
      {"sunGlow", 0.75f},
      {"sunGlowSize", 35},
      {"starDensity", 0.003f},
      {"starBrightness", 0.3f},
      {"cloudCover", 0.3f},
      {"cloudSoftness", 0.6f},
      {"cloudScale", 22},
      {"cloudSpeed", 0.2f},
      {"cloudHeight", 25},
      {"hazeStrength", 0.1f},
      {"exposure", 1}}},
    {"03",
     "night",
     "_Tint",
     {{"_ZenithColor", {0.02f, 0.03f, 0.10f, 1}},
      {"_HorizonColor", {0.10f, 0.14f, 0.28f, 1}},
      {"_GroundColor", {0.03f, 0.03f, 0.05f, 1}},
      {"_SunColor", {0.85f, 0.88f, 1.00f, 1}}},
     {{"horizonExponent", 0.8f},
      {"horizonGlow", 0.1f},
      {"sunDirX", 0.3f},
      {"sunDirY", 0.55f},
      {"sunDirZ", -0.78f},
      {"sunSize", 1.2f},
      {"sunGlow", 0.2f},
      {"sunGlowSize", 12},
      {"starDensity", 0.012f},
      {"starBrightness", 1},
      {"starTwinkle", 0.35f},
      {"exposure", 1.2f}}},
    {"04",
     "aurora",
     "_SkyTint",
     {{"_ZenithColor", {0.02f, 0.05f, 0.12f, 1}},
      {"_HorizonColor", {0.06f, 0.16f, 0.22f, 1}},
      {"_GroundColor", {0.02f, 0.04f, 0.05f, 1}},
      {"_AuroraColor", {0.20f, 0.95f, 0.55f, 1}},
      {"_AuroraColor2", {0.60f, 0.30f, 0.90f, 1}}},
     {{"horizonExponent", 0.7f},
      {"horizonGlow", 0.15f},
      {"sunDirY", -0.5f},
      {"starDensity", 0.008f},
      {"starBrightness", 0.8f},
      {"starTwinkle", 0.25f},
      {"auroraStrength", 0.85f},
      {"auroraHeight", 35},
      {"auroraWidth", 30},
      {"auroraSpeed", 1.5f},
      {"exposure", 1.2f}}},
    {"05",
     "clouds",
     "_Tint",
     {{"_ZenithColor", {0.38f, 0.60f, 0.88f, 1}},
      {"_HorizonColor", {0.80f, 0.88f, 0.95f, 1}},
      {"_GroundColor", {0.42f, 0.45f, 0.48f, 1}},
      {"_SunColor", {1.00f, 0.97f, 0.90f, 1}},
      {"_CloudColor", {1.00f, 1.00f, 1.00f, 1}}},
     {{"horizonExponent", 0.6f},
      {"horizonGlow", 0.2f},
      {"sunDirX", 0.35f},
      {"sunDirY", 0.6f},
      {"sunDirZ", -0.72f},
      {"sunSize", 1.4f},
      {"sunGlow", 0.35f},
      {"sunGlowSize", 20},
      {"cloudCover", 0.55f},
      {"cloudSoftness", 0.75f},
      {"cloudScale", 14},
      {"cloudSpeed", 0.5f},
      {"cloudHeight", 70},
      {"exposure", 1}}},
    {"06",
     "space",
     "_SkyTint",
     {{"_ZenithColor", {0.01f, 0.01f, 0.03f, 1}},
      {"_HorizonColor", {0.03f, 0.02f, 0.06f, 1}},
      {"_GroundColor", {0.01f, 0.01f, 0.03f, 1}},
      {"_NebulaColor", {0.45f, 0.20f, 0.60f, 1}},
      {"_SunColor", {0.70f, 0.80f, 1.00f, 1}}},
     {{"horizonExponent", 1},
      {"sunDirX", -0.4f},
      {"sunDirY", 0.3f},
      {"sunDirZ", -0.87f},
      {"sunSize", 0.5f},
      {"sunGlow", 0.3f},
      {"sunGlowSize", 6},
      {"starDensity", 0.02f},
      {"starBrightness", 1},
      {"starTwinkle", 0.05f},
      {"nebulaStrength", 0.55f},
      {"nebulaScale", 40},
      {"exposure", 1.3f}}},
    {"07",
     "haze",
     "_Tint",
     {{"_ZenithColor", {0.58f, 0.66f, 0.82f, 1}},
      {"_HorizonColor", {1.00f, 0.84f, 0.66f, 1}},
      {"_GroundColor", {0.55f, 0.48f, 0.44f, 1}},
      {"_SunColor", {1.00f, 0.92f, 0.72f, 1}}},
     {{"horizonExponent", 0.4f},
      {"horizonGlow", 0.55f},
      {"sunDirX", 0.1f},
      {"sunDirY", 0.12f},
      {"sunDirZ", -0.99f},
      {"sunSize", 2.4f},
      {"sunGlow", 0.9f},
      {"sunGlowSize", 45},
      {"cloudCover", 0.1f},
      {"cloudSoftness", 1},
      {"cloudScale", 30},
      {"cloudSpeed", 0.15f},
      {"cloudHeight", 12},
      {"hazeStrength", 0.45f},
      {"exposure", 1}}},
    {"08",
     "twilight",
     "_SkyTint",
     {{"_ZenithColor", {0.10f, 0.10f, 0.30f, 1}},
      {"_HorizonColor", {0.55f, 0.35f, 0.60f, 1}},
      {"_GroundColor", {0.10f, 0.08f, 0.14f, 1}},
      {"_SunColor", {0.95f, 0.55f, 0.55f, 1}}},
     {{"horizonExponent", 0.5f},
      {"horizonGlow", 0.35f},
      {"sunDirX", 0.6f},
      {"sunDirY", -0.08f},
      {"sunDirZ", -0.8f},
      {"sunGlow", 0.5f},
      {"sunGlowSize", 40},
      {"starDensity", 0.006f},
      {"starBrightness", 0.6f},
      {"starTwinkle", 0.2f},
      {"hazeStrength", 0.05f},
      {"exposure", 1.1f}}},
};

}  // namespace

void registerSkyMaterials(Resources& resources) {
  for (const SkyDef& def : kSkies) {
    SkyMaterial m;
    m.name = def.name;
    m.look = def.look;
    for (auto& [k, c] : def.colours) m.colours.emplace_back(k, c);
    m.colours.emplace_back(def.tintProperty, kNeutralTint);
    m.tintProperty =
        std::string_view(def.tintProperty) == "_Tint" ? TintProperty::Tint : TintProperty::SkyTint;
    for (auto& [k, v] : def.params) m.params.emplace_back(k, v);
    resources.addSkyMaterial(std::move(m));
  }
}

}  // namespace cr

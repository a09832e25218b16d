// What the sky pass draws, read from a sky material (the parameters are documented with the eight
// materials in src/scene/SkyMaterials.cpp): a gradient from the zenith through the horizon to the
// ground, a horizon glow and haze, a sun with its halo, stars, clouds, an aurora and a nebula, all
// scaled by the exposure and washed by the tint (TintWash). Pure data, checked without a GL context.
#pragma once

#include "platform/Math.h"
#include "platform/Resources.h"

namespace cr {

struct SkyLook {
  Colour zenith{0.10f, 0.14f, 0.32f, 1};
  Colour horizon{0.52f, 0.48f, 0.62f, 1};
  Colour ground{0.12f, 0.11f, 0.16f, 1};
  float horizonExponent = 0.6f;              // zenith blend: t = (elevation / 90 degrees) ^ exponent
  float horizonGlow = 0.2f;                  // 0..1
  Vector3 sunDirection{0.3f, 0.2f, -0.93f};  // towards the sun, world frame, normalised
  Colour sun{1.0f, 0.86f, 0.66f, 1};
  float sunSize = 0;           // degrees of angular radius; 0 hides the disc
  float sunGlow = 0;           // 0..1
  float sunGlowSize = 20;      // degrees
  float starDensity = 0;       // 0..1 share of cells with a star
  float starBrightness = 0;    // 0..1
  float starTwinkle = 0;       // 0..1
  float cloudCover = 0;        // 0..1
  float cloudSoftness = 0.5f;  // 0..1
  float cloudScale = 20;       // degrees per cloud cell
  float cloudSpeed = 0;        // degrees per second along +x
  float cloudHeight = 30;      // degrees of elevation the clouds reach up to
  Colour cloud{1, 1, 1, 1};
  float auroraStrength = 0;  // 0..1
  float auroraHeight = 35;   // degrees
  float auroraWidth = 30;    // degrees
  float auroraSpeed = 1;     // ripples per minute
  Colour aurora{0.2f, 0.95f, 0.55f, 1};
  Colour aurora2{0.6f, 0.3f, 0.9f, 1};
  float nebulaStrength = 0;  // 0..1
  float nebulaScale = 40;    // degrees
  Colour nebula{0.45f, 0.2f, 0.6f, 1};
  float hazeStrength = 0;  // 0..1
  float exposure = 1;
  Colour tint{0.5f, 0.5f, 0.5f, 1};  // the material's tint; 0.5 grey is neutral
};

// The look of `m`; a calm dusk when `m` is null. Values out of range are brought into it.
SkyLook describeSky(const SkyMaterial* m);

// How a sky tint is shown. The tint (0.5 grey neutral) asks for a lightness and a hue, measured
// in OKLab on mid grey; the sky takes the darkening in full (a fade from black stays one) but only
// part of a brightening and of the hue, and its lightness is rolled off below white, so no tint
// blows the picture out or paints it one flat colour.
struct TintWash {
  float lightScale = 1;  // lightness multiplied by this (below 1 for a darker tint)
  float lightLift = 0;   // then lifted this share of the way to white (a brighter tint)
  float a = 0, b = 0;    // hue added, OKLab a and b at full lightness
};
TintWash tintWash(Colour tint);
// `c` (display values) under the wash, as the sky shader draws it.
Colour washed(Colour c, const TintWash& w);

// The colour the 3D scene's fog fades towards: the sky at the horizon with its glow and haze,
// exposed and tinted, as the sky pass draws it there.
Colour fogColour(const SkyLook& s);

// How the room shows the centre's colour. The crystal carries the centre's colour as the program
// computes it; the room takes its hue into colours of its own, of a set lightness and a moderate
// colourfulness, so the seven centres read apart at a glance on a night sky and a day sky alike
// and none of them blows the picture out. A crystal with no hue of its own (grey, black or white,
// before a centre is chosen) gives `share` 0: the room shows its own materials.
struct RoomTone {
  Colour floor{};  // the floor's colour, display values
  Colour glow{};   // the room's light in the centre's colour, on the floor and the figures' rims
  Colour glass{};  // the crystal's colour
  float share = 0;  // 0..1: how far the room takes these in place of its own materials
};
RoomTone roomTone(Colour crystal);

}  // namespace cr

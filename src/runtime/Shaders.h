// The renderer's GLSL 3.30 programs.
#pragma once

namespace cr::shaders {

// ---- colour handling shared by the scene's programs ----
// OKLab (a perceptual space) for the sky's tint, and a calm range for every surface: bright
// colours roll off below white, and saturation (max - min over max) is held to `sat`, hue kept.
#define CR_GLSL_COLOUR                                                                                    \
  "vec3 toLinear(vec3 c) { return pow(max(c, 0.0), vec3(2.2)); }\n"                                       \
  "vec3 toDisplay(vec3 c) { return pow(max(c, 0.0), vec3(1.0 / 2.2)); }\n"                                \
  "vec3 oklab(vec3 c) {\n"                                                                                \
  "  vec3 lms = vec3(dot(c, vec3(0.4122215, 0.5363325, 0.0514460)),\n"                                    \
  "                  dot(c, vec3(0.2119035, 0.6806995, 0.1073970)),\n"                                    \
  "                  dot(c, vec3(0.0883025, 0.2817188, 0.6299787)));\n"                                   \
  "  lms = pow(max(lms, 0.0), vec3(1.0 / 3.0));\n"                                                        \
  "  return vec3(dot(lms, vec3(0.2104543, 0.7936178, -0.0040720)),\n"                                     \
  "              dot(lms, vec3(1.9779985, -2.4285922, 0.4505937)),\n"                                     \
  "              dot(lms, vec3(0.0259040, 0.7827718, -0.8086758)));\n"                                    \
  "}\n"                                                                                                   \
  "vec3 fromOklab(vec3 l) {\n"                                                                            \
  "  vec3 lms = vec3(l.x + 0.3963378 * l.y + 0.2158038 * l.z, l.x - 0.1055613 * l.y - 0.0638542 * l.z,\n" \
  "                  l.x - 0.0894842 * l.y - 1.2914855 * l.z);\n"                                         \
  "  lms = lms * lms * lms;\n"                                                                            \
  "  return vec3(dot(lms, vec3(4.0767417, -3.3077116, 0.2309699)),\n"                                     \
  "              dot(lms, vec3(-1.2684380, 2.6097574, -0.3413194)),\n"                                    \
  "              dot(lms, vec3(-0.0041961, -0.7034186, 1.7076147)));\n"                                   \
  "}\n"                                                                                                   \
  "vec3 calm(vec3 c, float sat) {\n"                                                                      \
  "  c = max(c, 0.0);\n"                                                                                  \
  "  float hi = max(c.r, max(c.g, c.b)), lo = min(c.r, min(c.g, c.b));\n"                                 \
  "  if (hi > 1e-4 && hi - lo > sat * hi) c = mix(vec3(hi), c, sat * hi / (hi - lo));\n"                  \
  "  if (hi > 0.78) c *= (0.78 + 0.16 * (1.0 - exp(-(hi - 0.78) / 0.16))) / hi;\n"                        \
  "  return c;\n"                                                                                         \
  "}\n"

// The tint shown gently (keep in step with washed() in Sky.cpp): in OKLab, darkening in full, a
// brighter tint lifting the lightness only in part, its hue added in proportion to the lightness;
// then the lightness rolled off below white and the colourfulness held moderate.
#define CR_GLSL_WASH                                                  \
  "vec3 washed(vec3 c, vec4 w) {\n"                                   \
  "  vec3 lab = oklab(toLinear(c));\n"                                \
  "  float L = lab.x * w.x;\n"                                        \
  "  L += w.y * (1.0 - L);\n"                                         \
  "  vec2 ab = lab.yz * w.x + w.zw * min(L / 0.6, 1.0);\n"            \
  "  float chroma = length(ab);\n"                                    \
  "  if (chroma > 0.16) ab *= 0.16 / chroma;\n"                       \
  "  if (L > 0.8) L = 0.8 + 0.14 * (1.0 - exp(-(L - 0.8) / 0.14));\n" \
  "  return toDisplay(fromOklab(vec3(L, ab)));\n"                     \
  "}\n"

// ---- lit meshes, plain or skinned ----
inline constexpr const char* kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 3) in uvec4 aBones;
layout(location = 4) in vec4 aWeights;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProj;
uniform int uSkinned;
layout(std140) uniform Bones { mat4 uBones[128]; };
out vec3 vWorld;
out vec3 vNormal;
void main() {
  vec4 world;
  vec3 n;
  if (uSkinned != 0) {
    mat4 s = uBones[aBones.x] * aWeights.x + uBones[aBones.y] * aWeights.y +
             uBones[aBones.z] * aWeights.z + uBones[aBones.w] * aWeights.w;
    world = s * vec4(aPos, 1.0);
    n = mat3(s) * aNormal;
  } else {
    world = uModel * vec4(aPos, 1.0);
    n = uNormalMatrix * aNormal;
  }
  vWorld = world.xyz;
  vNormal = n;
  gl_Position = uViewProj * world;
}
)";

// Built three times: as it is, for translucent figures; after "#define SOLID" for opaque meshes,
// which discard nothing (so the depth test goes first and hidden pixels are never shaded); and
// after "#define SURFACE" for the room's translucent surfaces (its ground and floor, large and
// flat), lit by the key light and the sky alone, with their soft shadows. The version line comes
// before each.
inline constexpr const char* kShaderVersion = "#version 330 core\n";
inline constexpr const char* kMeshFragment = CR_GLSL_COLOUR R"(
in vec3 vWorld;
in vec3 vNormal;
uniform vec4 uColour;
uniform vec3 uAmbient;
uniform vec3 uCamPos;
uniform int uDirCount;
uniform vec3 uDirToLight[2];
uniform vec3 uDirColour[2];
uniform int uPointCount;
uniform vec3 uPointPos[8];
uniform vec3 uPointColour[8];
uniform float uPointRange[8];
uniform vec3 uFogColour;
uniform float uFogDensity;
uniform int uFacing;  // 0 every face, 1 only faces turned away (far side), 2 only faces turned towards
uniform int uFlat;
uniform int uSkinned;       // the figures themselves take no contact shadow
uniform int uCasterCount;   // the figures and the things on the ground that darken it
// Each: the middle of a figure's body (its hips) with its footprint 0.28 in w, or the middle of
// a thing resting on the ground with minus its radius in w.
uniform vec4 uCasters[8];
uniform float uSaturation;  // the most saturation shown: less on the room's surfaces
uniform int uRoom;          // the room's floor: lit by its own glow as well
uniform vec3 uRoomGlow;     // the room's light in the centre's colour (black before a centre)
uniform vec3 uRoomCentre;   // the middle of the room, on the floor
uniform vec3 uKeyDir;       // towards the key light, over the camera's shoulder
uniform vec3 uKeyColour;
uniform vec3 uRimColour;    // the light round the silhouettes, from behind
out vec4 fragColour;

// A soft shadow on the ground under each figure, as the sky's light is kept off by the body, and
// round the foot of each thing that rests on the ground.
float contactShadow(vec3 p, vec3 n) {
  float k = 1.0;
  if (n.y < 0.3) return k;
  for (int i = 0; i < uCasterCount; ++i) {
    float h = uCasters[i].y - p.y;
    float w = uCasters[i].w;
    if (w > 0.0) {
      if (h <= 0.0) continue;
      float d = length(p.xz - uCasters[i].xz) / (w + 0.22 * h);
      k *= 1.0 - 0.5 * exp(-d * d) * (1.0 - smoothstep(0.3, 1.6, h));
    } else {
      if (h < -0.05) continue;
      float d = length(p.xz - uCasters[i].xz) / (0.08 - w);
      k *= 1.0 - 0.38 * exp(-d * d * d * d);
    }
  }
  return k;
}

// Wrapped diffuse: light reaches a little past the terminator, for a soft look.
float soft(vec3 n, vec3 l) { return max((dot(n, l) + 0.4) / 1.4, 0.0); }

// The haze: a gentle veil near by, thickening towards the far floor so the ground meets the
// horizon in the sky's own colour.
float haze(float dist) { return max(1.0 - exp(-uFogDensity * dist), 0.95 * smoothstep(7.0, 21.0, dist)); }

void main() {
  vec3 V = normalize(uCamPos - vWorld);
  bool hasNormal = dot(vNormal, vNormal) > 1e-10;
  vec3 N;
  if (uFlat != 0 || !hasNormal) {
    N = normalize(cross(dFdx(vWorld), dFdy(vWorld)));
    if (hasNormal && dot(N, vNormal) < 0.0) N = -N;
  } else {
    N = normalize(vNormal);
  }
  float facing = hasNormal ? dot(vNormal, V) : 1.0;
#ifndef SOLID
  if (uFacing == 1 && facing > 0.0) discard;
  if (uFacing == 2 && facing <= 0.0) discard;
#endif
  if (dot(N, V) < 0.0) N = -N;

  vec3 light = uAmbient * (0.8 + 0.2 * N.y);
  vec3 shine = vec3(0.0);
#ifdef SURFACE
  for (int i = 0; i < uDirCount; ++i) light += uDirColour[i] * soft(N, uDirToLight[i]);
  vec3 c = uColour.rgb * light;
  if (uRoom != 0) {
    // The floor glows in the room's light, most round the room's middle: dusk, not darkness.
    vec2 off = vWorld.xz - uRoomCentre.xz;
    c = uColour.rgb * (0.42 + 0.6 * light) + uRoomGlow * (0.05 + 0.22 * exp(-dot(off, off) / 6.0));
    // Nearest the viewer, under the captions, the floor falls into a soft shade.
    c *= mix(0.7, 1.0, smoothstep(2.0, 4.5, length(uCamPos.xz - vWorld.xz)));
  }
  if (uCasterCount > 0) c *= contactShadow(vWorld, N);
#else
  for (int i = 0; i < uDirCount; ++i) {
    vec3 L = uDirToLight[i];
    light += uDirColour[i] * soft(N, L);
    shine += uDirColour[i] * pow(max(dot(N, normalize(L + V)), 0.0), 48.0) * 0.08;
  }
  light += uKeyColour * soft(N, uKeyDir);
  shine += uKeyColour * pow(max(dot(N, normalize(uKeyDir + V)), 0.0), 32.0) * 0.06;
  for (int i = 0; i < uPointCount; ++i) {
    vec3 toL = uPointPos[i] - vWorld;
    float dist = length(toL);
    vec3 L = toL / max(dist, 1e-4);
    float x = clamp(dist / uPointRange[i], 0.0, 1.0);
    float att = (1.0 - x * x);
    att *= att;
    light += uPointColour[i] * soft(N, L) * att;
    shine += uPointColour[i] * att * pow(max(dot(N, normalize(L + V)), 0.0), 48.0) * 0.08;
  }
  float rim = pow(1.0 - clamp(dot(N, V), 0.0, 1.0), 3.0);
  if (uCasterCount > 0 && uSkinned == 0) light *= contactShadow(vWorld, N);
  // A rim light from behind and above, in the sky's and the room's colour: the silhouette glows
  // softly.
  float back = 0.5 + 0.5 * max(dot(N, normalize(vec3(0.0, 0.6, -1.0))), 0.0);
  vec3 c = uColour.rgb * light + shine + rim * back * uRimColour;
#endif
  float alpha = uColour.a;
#ifndef SURFACE
  if (alpha < 0.999) alpha = mix(alpha, min(1.0, alpha + 0.35), rim);  // glass: denser at grazing angles
#endif
  float veil = haze(length(uCamPos - vWorld));
#ifdef SURFACE
  // The floor is the sky's own colour before its far rim: the ground meets the horizon softly.
  if (uRoom != 0) veil = max(veil, smoothstep(4.0, 14.0, length(uCamPos.xz - vWorld.xz)));
#endif
  c = mix(c, uFogColour, veil);
#ifdef SURFACE
  // Far off, the floor thins out into the haze: what shows there is the sky's own ground, so the
  // floor's rim never draws a line against the sky.
  alpha *= 1.0 - smoothstep(0.5, 0.9, veil);
#endif
  fragColour = vec4(calm(c, uSaturation), alpha);
}
)";

// ---- crystal shells round the room: a faint luminous glass, no lights to loop over ----
// The walls are nearly clear where they face the camera and glow towards grazing angles (judged
// from the shell's middle, so the glow runs smoothly across the facets). The edges and corners,
// the points farthest from the middle, glow softly: the glow follows the distance from the middle,
// which has no step where two facets meet. Walls near the camera fade out, so none cuts across
// the picture. Seen from outside (the room swings far from the camera), the shell fades towards
// its outline by how near each line of sight passes its middle, so it shows as a soft glow with
// no hard edge of its own.
inline constexpr const char* kCrystalFragment = "#version 330 core\n" CR_GLSL_COLOUR R"(
in vec3 vWorld;
in vec3 vNormal;
uniform vec4 uColour;
uniform vec3 uCamPos;
uniform vec3 uCentre;     // the shell's middle
uniform vec2 uShape;      // distance from the middle to its nearest wall and to its farthest corner
uniform vec3 uFogColour;
uniform int uFacing;
out vec4 fragColour;
void main() {
  vec3 toCam = uCamPos - vWorld;
  float dist = length(toCam);
  vec3 V = toCam / max(dist, 1e-4);
  if (uFacing == 2 && dot(vNormal, V) <= 0.0) discard;
  vec3 fromMiddle = vWorld - uCentre;
  float out_ = length(fromMiddle);
  float fres = pow(1.0 - abs(dot(fromMiddle / max(out_, 1e-4), V)), 2.0);
  float edge = clamp((out_ - uShape.x) / max(uShape.y - uShape.x, 1e-3), 0.0, 1.0);
  edge = edge * edge * (3.0 - 2.0 * edge);
  float near = smoothstep(5.0, 12.0, dist);
  // Every line of sight that passes the middle closer than the nearest wall ends inside the shell:
  // from outside, the outline lies beyond that.
  float pass = length(cross(uCentre - uCamPos, V));
  near *= 1.0 - smoothstep(0.5, 0.95, pass / max(uShape.x, 1e-3));
  vec3 glass = mix(uFogColour, uColour.rgb, 0.8);
  vec3 c = glass * (0.95 + 0.4 * fres) + mix(glass, vec3(1.0), 0.5) * 0.1 * edge;
  float alpha = min(uColour.a * (0.3 + 0.5 * fres + 0.25 * edge) * near, 0.4);
  fragColour = vec4(calm(c, 0.75), alpha);
}
)";

// ---- sprites: textured quads ----
inline constexpr const char* kSpriteVertex = R"(#version 330 core
layout(location = 0) in vec2 aCorner;
uniform mat4 uModel;
uniform mat4 uViewProj;
out vec2 vUv;
out vec3 vWorld;
void main() {
  vec4 world = uModel * vec4(aCorner, 0.0, 1.0);
  vWorld = world.xyz;
  vUv = vec2(aCorner.x + 0.5, 0.5 - aCorner.y);
  gl_Position = uViewProj * world;
}
)";

// A symbol: its picture as a sign made of light, floating before the body rather than printed on
// it. Its strokes are pale light in its colour that lets what lies behind show through a little,
// with a soft bloom just round them and a wide, faint halo in the room's light reaching past them
// (past a body's outline too, which no print could); premultiplied, so the light adds to what is
// behind. The quad is drawn a little larger than the picture (uGrow) to give the halo room.
inline constexpr const char* kSpriteFragment = "#version 330 core\n" CR_GLSL_COLOUR R"(
in vec2 vUv;
in vec3 vWorld;
uniform sampler2D uTex;
uniform vec4 uColour;
uniform float uGrow;
uniform vec3 uGlow;  // the light of the room (the sky at the horizon) the halo takes on
out vec4 fragColour;
void main() {
  vec2 uv = (vUv - 0.5) * uGrow + 0.5;
  vec4 texel = texture(uTex, uv);
  float core = texel.a;
  if (uv.x < 0.0 || uv.y < 0.0 || uv.x > 1.0 || uv.y > 1.0) core = 0.0;
  float r = length(vUv - 0.5) * 2.0;  // 0 in the middle, 1 at the quad's edge
  float window = 1.0 - smoothstep(0.5, 1.0, r);
  float bloom = smoothstep(0.0, 0.6, textureLod(uTex, uv, 2.5).a) * (1.0 - core);
  float halo = smoothstep(0.0, 0.45, max(textureLod(uTex, uv, 4.0).a, textureLod(uTex, uv, 5.5).a * 1.6)) * window;
  halo *= 1.0 - core;
  float a = uColour.a;
  vec3 tone = calm(uColour.rgb, 0.75);
  // The strokes are always bright: a grey sign is a pale light, not a grey print.
  vec3 light = mix(tone * texel.rgb, vec3(1.0), 0.45);
  light = calm(light * max(1.0, 0.92 / max(max(light.r, light.g), max(light.b, 1e-3))), 0.75);
  vec3 glow = calm(mix(tone, uGlow * 1.3 + 0.1, 0.35), 0.75);
  // Just round the strokes a soft veil draws what lies behind towards a dim glow of the sign's
  // light: on a dark body or sky it glows, on a pale one it shades, so the sign keeps its shape
  // on any of them instead of blooming into a blot. The wide halo beyond is fainter in a bright room.
  float bright = clamp(dot(uGlow, vec3(0.3, 0.59, 0.11)) * 1.4 - 0.1, 0.0, 1.0);
  vec3 c = light * (core * 0.95 + bloom * 0.12) + glow * halo * 0.35 * (1.0 - 0.6 * bright);
  float cover = core * 0.7 + bloom * 0.32 + halo * 0.06;
  if (cover * a < 0.003) discard;
  fragColour = vec4(c * a, cover * a);
}
)";

// ---- full-screen passes: one triangle covering the target ----
inline constexpr const char* kFullScreenVertex = R"(#version 330 core
out vec2 vNdc;
out vec2 vUv;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  vNdc = p;
  vUv = p * 0.5 + 0.5;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

// ---- the sky ----
// uSky holds the look (Sky.h), four numbers a slot:
//  0 zenith, horizonExponent     1 horizon, horizonGlow      2 ground, hazeStrength
//  3 sun direction, sunSize      4 sun colour, sunGlow       5 sunGlowSize, exposure, time, -
//  6 starDensity, starBrightness, starTwinkle, -             7 cloud colour, cloudCover
//  8 cloudSoftness, cloudScale, cloudSpeed, cloudHeight      9 aurora colour, auroraStrength
// 10 aurora top colour, auroraSpeed                         11 auroraHeight, auroraWidth, nebulaStrength, nebulaScale
// 12 nebula colour, -                                       13 the tint's wash (Sky.h): light scale, lift, a, b
// The sky's programs begin with these, then kSkyParts, then their own part.
inline constexpr const char* kSkyHeader = "#version 330 core\n" CR_GLSL_COLOUR CR_GLSL_WASH;
// What the sky pass and the stars drawn over a kept sky share: the look, the noise, the stars'
// grid and the clouds' cover.
inline constexpr const char* kSkyParts = R"(
uniform vec4 uSky[14];
const float kDeg = 57.29578;

float hash12(vec2 p) {
  vec3 p3 = fract(vec3(p.xyx) * 0.1031);
  p3 += dot(p3, p3.yzx + 33.33);
  return fract((p3.x + p3.y) * p3.z);
}
float hash13(vec3 p3) {
  p3 = fract(p3 * 0.1031);
  p3 += dot(p3, p3.zyx + 31.32);
  return fract((p3.x + p3.y) * p3.z);
}
float noise2(vec2 p) {
  vec2 i = floor(p), f = fract(p);
  vec2 u = f * f * (3.0 - 2.0 * f);
  return mix(mix(hash12(i), hash12(i + vec2(1, 0)), u.x), mix(hash12(i + vec2(0, 1)), hash12(i + vec2(1, 1)), u.x), u.y);
}
float noise3(vec3 p) {
  vec3 i = floor(p), f = fract(p);
  vec3 u = f * f * (3.0 - 2.0 * f);
  float a = mix(mix(hash13(i), hash13(i + vec3(1, 0, 0)), u.x), mix(hash13(i + vec3(0, 1, 0)), hash13(i + vec3(1, 1, 0)), u.x), u.y);
  float b = mix(mix(hash13(i + vec3(0, 0, 1)), hash13(i + vec3(1, 0, 1)), u.x), mix(hash13(i + vec3(0, 1, 1)), hash13(i + vec3(1, 1, 1)), u.x), u.y);
  return mix(a, b, u.z);
}
float fbm2(vec2 p) {
  float v = 0.0, a = 0.5;
  for (int i = 0; i < 4; ++i) {
    v += a * noise2(p);
    p = p * 2.03 + vec2(17.1, 9.2);
    a *= 0.5;
  }
  return v / 0.9375;
}
float fbm3(vec3 p) {
  float v = 0.0, a = 0.5;
  for (int i = 0; i < 3; ++i) {
    v += a * noise3(p);
    p = p * 2.07 + vec3(5.3, 11.1, 2.9);
    a *= 0.5;
  }
  return v / 0.875;
}



// The stars' grid: at most one star in each cell of a grid on the cube round the viewer, 256 cells
// of about a third of a degree along each face's side. A face is 1 to 6 (+x, -x, +y, -y, +z, -z);
// a cell's number is its corner on the face plus the face times 397.
const float kStarCells = 256.0;
// The direction through the point `g` (in cells) of a face.
vec3 starDirection(vec2 g, float face) {
  vec2 uv = g / kStarCells * 2.0 - 1.0;
  if (face < 1.5) return normalize(vec3(1.0, uv.y, uv.x));
  if (face < 2.5) return normalize(vec3(-1.0, uv.y, uv.x));
  if (face < 3.5) return normalize(vec3(uv.x, 1.0, uv.y));
  if (face < 4.5) return normalize(vec3(uv.x, -1.0, uv.y));
  if (face < 5.5) return normalize(vec3(uv.x, uv.y, 1.0));
  return normalize(vec3(uv.x, uv.y, -1.0));
}
// A star's brightness, 0 for none, with its place in the cell and its magnitude 0..1.
float starIn(vec2 cell, float time, out vec2 at, out float mag, out float size) {
  float r = hash12(cell);
  at = vec2(hash12(cell + 0.37), hash12(cell + 0.71)) * 0.6 + 0.2;
  mag = hash12(cell + 0.13);
  size = 0.55 + 0.75 * mag;  // radius in pixels
  if (r >= uSky[6].x) return 0.0;
  float twinkle = 1.0 - uSky[6].z * (0.5 + 0.5 * sin(time * (1.1 + 2.5 * mag) + r * 900.0));
  return uSky[6].y * (0.25 + 0.75 * mag * mag * mag) * twinkle;
}
vec3 starColour(float mag) { return vec3(0.9 + 0.1 * mag, 0.94, 1.0); }

// How much the clouds on their layer overhead cover the sky in direction d, at elevation el > 0.
float cloudShare(vec3 d, float el, float time) {
  vec2 q = d.xz / (d.y + 0.08) * (kDeg / uSky[8].y) + vec2(time * uSky[8].z / uSky[8].y, 0.0);
  float n = fbm2(q);
  float edge = mix(0.02, 0.3, uSky[8].x);
  float k = smoothstep(1.0 - uSky[7].w - edge, 1.0 - uSky[7].w + edge, n);
  return k * smoothstep(0.0, 4.0, el) * (1.0 - smoothstep(uSky[8].w * 0.7, uSky[8].w, el));
}
)";

inline constexpr const char* kSkyFragment = R"(
in vec2 vNdc;
uniform mat4 uInvViewProj;  // of the view without translation: clip space to world directions
uniform int uRaw;  // 1: exposed but not washed, and without stars (a kept sky, washed as it is
                   // laid under the scene, the stars drawn over it at the target's own size)
out vec4 fragColour;

// The stars in direction d, each of its own size in pixels of the target drawn (a cell smaller
// than a pixel shows none): their light, added to the sky's before its clouds.
vec3 starLight(vec3 d, float time) {
  if (uSky[6].x <= 0.0 || d.y <= -0.0174524) return vec3(0.0);  // from a degree below the horizon
  vec3 a = abs(d);
  vec2 uv;
  float face;
  if (a.x >= a.y && a.x >= a.z) { uv = d.zy / a.x; face = d.x > 0.0 ? 1.0 : 2.0; }
  else if (a.y >= a.z) { uv = d.xz / a.y; face = d.y > 0.0 ? 3.0 : 4.0; }
  else { uv = d.xy / a.z; face = d.z > 0.0 ? 5.0 : 6.0; }
  vec2 g = (uv * 0.5 + 0.5) * kStarCells;
  vec2 cell = floor(g) + face * 397.0;
  float px = length(fwidth(g));  // one pixel, in cells
  vec2 at;
  float mag, size;
  float bright = starIn(cell, time, at, mag, size);
  if (bright <= 0.0 || px >= 0.7) return vec3(0.0);
  float dist = length(fract(g) - at) / max(px, 1e-4);
  float el = asin(clamp(d.y, -1.0, 1.0)) * kDeg;
  return starColour(mag) * bright * (1.0 - smoothstep(0.0, size, dist)) * smoothstep(-1.0, 3.0, el);
}

void main() {
  vec4 p = uInvViewProj * vec4(vNdc, 1.0, 1.0);
  vec3 d = normalize(p.xyz / p.w);
  float el = asin(clamp(d.y, -1.0, 1.0)) * kDeg;
  float time = uSky[5].z;
  vec3 horizon = uSky[1].rgb;

  vec3 c = el >= 0.0 ? mix(horizon, uSky[0].rgb, pow(el / 90.0, uSky[0].w))
                     : mix(horizon, uSky[2].rgb, 0.6 * smoothstep(3.0, 50.0, -el));
  c += horizon * uSky[1].w * 0.5 * exp(-abs(el) / 6.0);
  // The haze veils the gradient; the sun, the stars and the clouds show through it.
  c = mix(c, horizon * (1.0 + 0.5 * uSky[1].w), uSky[2].w * 0.6);

  // The sun: a soft halo and, above the horizon, a disc with a gentle rim.
  // Angle from the sun from the chord between the two directions: exact near the sun, a little
  // short far from it, where only the halo's faint tail lies.
  float ang = sqrt(max(2.0 - 2.0 * dot(d, uSky[3].xyz), 0.0)) * kDeg;
  if (uSky[4].w > 0.0) {
    float g = uSky[5].x;
    c += uSky[4].rgb * uSky[4].w * (0.55 * exp(-2.0 * (ang / g) * (ang / g)) + 0.3 * exp(-4.0 * ang / g));
  }
  if (uSky[3].w > 0.0) {
    float disc = 1.0 - smoothstep(uSky[3].w * 0.8, uSky[3].w, ang);
    c = mix(c, uSky[4].rgb * 1.3, disc * smoothstep(-0.5, 0.5, el));
  }

  if (uRaw == 0) c += starLight(d, time);

  // Nebula: slow clouds of light in the deep sky.
  if (uSky[11].z > 0.0) {
    float n = fbm3(d * (kDeg / uSky[11].w));
    c += uSky[12].rgb * smoothstep(0.45, 0.9, n) * uSky[11].z * 0.6;
  }

  // Aurora: curtains round the sky, rippling; the waves wrap round without a seam.
  if (uSky[9].w > 0.0 && el > 0.0) {
    float az = atan(d.x, -d.z);
    float t = time * uSky[10].w * 0.10472;  // ripples per minute to radians per second
    float wave = sin(az * 3.0 + t + 1.5 * sin(az * 5.0 - t * 0.7));
    float v = (el - (uSky[11].x + wave * uSky[11].y * 0.18)) / (uSky[11].y * 0.5);
    float band = exp(-2.0 * v * v) * smoothstep(0.0, 6.0, el);
    float rays = 0.85 + 0.15 * sin(az * 23.0 + 3.0 * sin(az * 7.0 + t));
    c += mix(uSky[9].rgb, uSky[10].rgb, clamp(v * 0.5 + 0.5, 0.0, 1.0)) * band * rays * uSky[9].w * 0.7;
  }

  // Clouds on a layer overhead, lit from the sun's side.
  if (uSky[7].w > 0.0 && el > 0.0) {
    float k = cloudShare(d, el, time);
    vec3 lit = uSky[7].rgb * (0.75 + 0.25 * smoothstep(0.0, 40.0, el)) + uSky[4].rgb * 0.25 * exp(-ang / 25.0);
    c = mix(c, lit, k * 0.9);
  }

  // A kept sky keeps its light as it is (a float target) and is dithered when it is washed.
  if (uRaw != 0) {
    fragColour = vec4(c * uSky[5].y, 1.0);
    return;
  }
  c = washed(c * uSky[5].y, uSky[13]);
  // Dither against banding in the long soft gradients.
  c += (hash12(gl_FragCoord.xy) - 0.5) / 255.0;
  fragColour = vec4(c, 1.0);
}
)";

// A kept sky washed by the tint of the moment: its light, unclipped, read from a float picture,
// washed as the full sky pass washes it, and dithered against banding as that pass is.
inline constexpr const char* kSkyWashFragment = "#version 330 core\n" CR_GLSL_COLOUR CR_GLSL_WASH R"(
in vec2 vUv;
uniform sampler2D uScene;
uniform vec4 uWash;
out vec4 fragColour;
float hash12(vec2 p) {
  vec3 p3 = fract(vec3(p.xyx) * 0.1031);
  p3 += dot(p3, p3.yzx + 33.33);
  return fract((p3.x + p3.y) * p3.z);
}
void main() {
  vec3 c = washed(texture(uScene, vUv).rgb, uWash) + (hash12(gl_FragCoord.xy) - 0.5) / 255.0;
  fragColour = vec4(c, 1.0);
}
)";

// The kept sky, washed at its own size, laid under the scene with plain linear filtering: the
// soft gradients take no crisper blend. The kept picture was drawn for a view a little wider than
// this one and maybe turned a little from it: uLookup takes this view's clip space to the kept
// one's. The map is linear in homogeneous coordinates, so its value at the corners, interpolated
// without perspective, is exact at every pixel, and each pixel only divides.
inline constexpr const char* kSkyLayVertex = R"(#version 330 core
uniform mat4 uLookup;
noperspective out vec3 vKept;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  vec4 k = uLookup * vec4(p, 1.0, 1.0);
  vKept = k.xyw;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";
// Its alpha is 0: what the scene then draws over it leaves in alpha how much of the sky it hides.
inline constexpr const char* kSkyLayFragment = R"(#version 330 core
noperspective in vec3 vKept;
uniform sampler2D uScene;
out vec4 fragColour;
void main() { fragColour = vec4(texture(uScene, vKept.xy / vKept.z * 0.5 + 0.5).rgb, 0.0); }
)";

// The stars of a kept sky, which is drawn too small for them, at the size of the target drawn:
// one point for each cell of the grid that may hold a star (aCell: its corner on the face and the
// face), placed and sized as the full sky pass shows it, and given the light that pass would add
// over the kept sky's own, washed alike. With uCovered set they show where the sky shows in uCover,
// a scene drawn small over the kept sky and stretched over the target, by its alpha.
inline constexpr const char* kStarVertex = R"(
layout(location = 0) in vec3 aCell;
uniform mat4 uSkyViewProj;  // world directions to this view's clip space
uniform mat4 uKept;         // world directions to the kept sky's clip space
uniform vec2 uTarget;       // the target's size in pixels
flat out vec3 vLight;
flat out vec2 vKeptUv;
flat out mat2 vCellsPerPixel;
flat out float vPx, vSize, vPointSize;
vec2 pixels(vec3 d, out float w) {
  vec4 c = uSkyViewProj * vec4(d, 1.0);
  w = c.w;
  return (c.xy / c.w * 0.5 + 0.5) * uTarget;
}
void main() {
  gl_Position = vec4(2.0, 2.0, 2.0, 1.0);  // none: outside the view
  gl_PointSize = 1.0;
  vLight = vec3(0.0);
  vec2 cell = aCell.xy + aCell.z * 397.0;
  float time = uSky[5].z;
  vec2 at;
  float mag, size;
  float bright = starIn(cell, time, at, mag, size);
  vec2 g = aCell.xy + at;
  vec3 d = starDirection(g, aCell.z);
  if (bright <= 0.0 || d.y <= -0.0174524) return;
  float w0, w1, w2;
  vec2 p = pixels(d, w0);
  vec2 a = pixels(starDirection(g + vec2(0.1, 0.0), aCell.z), w1) - p;  // a tenth of a cell along
  vec2 b = pixels(starDirection(g + vec2(0.0, 0.1), aCell.z), w2) - p;
  if (min(w0, min(w1, w2)) <= 0.0) return;
  float det = a.x * b.y - a.y * b.x;
  if (abs(det) < 1e-12) return;
  // Cells per pixel (the inverse of the pixels per cell), as the full pass's derivatives find them.
  mat2 m = mat2(b.y, -a.y, -b.x, a.x) * (0.1 / det);
  float px = length(vec2(abs(m[0][0]) + abs(m[1][0]), abs(m[0][1]) + abs(m[1][1])));
  if (px >= 0.7) return;
  float el = asin(clamp(d.y, -1.0, 1.0)) * kDeg;
  vLight = starColour(mag) * bright * smoothstep(-1.0, 3.0, el);
  if (uSky[7].w > 0.0 && el > 0.0) vLight *= 1.0 - 0.9 * cloudShare(d, el, time);
  vec4 k = uKept * vec4(d, 1.0);
  vKeptUv = k.xy / k.w * 0.5 + 0.5;
  vCellsPerPixel = m;
  vPx = px;
  vSize = size;
  // Wide enough for the star's disc along its narrowest way in cells.
  vPointSize = 2.0 * ceil(size * px / sqrt(abs(m[0][0] * m[1][1] - m[1][0] * m[0][1])) * 1.5) + 2.0;
  gl_PointSize = vPointSize;
  gl_Position = vec4((p / uTarget * 2.0 - 1.0), 0.0, 1.0);
}
)";
inline constexpr const char* kStarFragment = R"(
uniform sampler2D uScene;  // the kept sky's light, unwashed
uniform sampler2D uCover;
uniform int uCovered;
uniform vec2 uTarget;
flat in vec3 vLight;
flat in vec2 vKeptUv;
flat in mat2 vCellsPerPixel;
flat in float vPx, vSize, vPointSize;
out vec4 fragColour;
void main() {
  vec2 offset = (gl_PointCoord - 0.5) * vec2(1.0, -1.0) * vPointSize;  // pixels from the star
  float dist = length(vCellsPerPixel * offset) / vPx;
  if (dist >= vSize) discard;
  vec3 s = vLight * (1.0 - smoothstep(0.0, vSize, dist));
  float open = uCovered != 0 ? 1.0 - texture(uCover, gl_FragCoord.xy / uTarget).a : 1.0;
  vec3 u = texture(uScene, vKeptUv).rgb;
  vec3 lit = washed(u + s * uSky[5].y, uSky[13]) - washed(u, uSky[13]);
  fragColour = vec4(max(lit, 0.0) * open, 0.0);
}
)";

// ---- a scene drawn below the window's size, scaled up ----
// The scene's picture scaled to the window with plain linear filtering. Its edges are smoothed at
// its own size first (the edge-aware pass below), so an outline scaled up shows a soft ramp, not
// the small picture's stair-steps; the figures and symbols are drawn again at the window's size
// over it.
inline constexpr const char* kCopyFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uScene;
out vec4 fragColour;
void main() { fragColour = vec4(texture(uScene, vUv).rgb, 1.0); }
)";

// A soft blur of the scene drawn small, for the backdrop behind a page: thirteen taps of a
// Gaussian about two texels wide.
inline constexpr const char* kBlurFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uScene;
uniform vec2 uTexel;
out vec4 fragColour;
void main() {
  vec3 c = texture(uScene, vUv).rgb * 0.2;
  for (int i = 0; i < 12; ++i) {
    float a = float(i) * 0.5236;
    float r = (i % 2 == 0) ? 1.6 : 3.2;
    c += texture(uScene, vUv + vec2(cos(a), sin(a)) * r * uTexel).rgb * ((i % 2 == 0) ? 0.09 : 0.0433);
  }
  fragColour = vec4(c, 1.0);
}
)";

inline constexpr const char* kFxaaFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uScene;
uniform vec2 uTexel;
out vec4 fragColour;
float luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
void main() {
  vec3 nw = texture(uScene, vUv + vec2(-1.0, -1.0) * uTexel).rgb;
  vec3 ne = texture(uScene, vUv + vec2(1.0, -1.0) * uTexel).rgb;
  vec3 sw = texture(uScene, vUv + vec2(-1.0, 1.0) * uTexel).rgb;
  vec3 se = texture(uScene, vUv + vec2(1.0, 1.0) * uTexel).rgb;
  vec3 m = texture(uScene, vUv).rgb;
  float lNW = luma(nw), lNE = luma(ne), lSW = luma(sw), lSE = luma(se), lM = luma(m);
  float lMin = min(lM, min(min(lNW, lNE), min(lSW, lSE)));
  float lMax = max(lM, max(max(lNW, lNE), max(lSW, lSE)));
  if (lMax - lMin < max(0.04, lMax * 0.12)) {  // no edge here
    fragColour = vec4(m, 1.0);
    return;
  }
  vec2 dir = vec2(-((lNW + lNE) - (lSW + lSE)), (lNW + lSW) - (lNE + lSE));
  float reduce = max((lNW + lNE + lSW + lSE) * 0.03125, 1.0 / 128.0);
  dir = clamp(dir / (min(abs(dir.x), abs(dir.y)) + reduce), -8.0, 8.0) * uTexel;
  vec3 a = 0.5 * (texture(uScene, vUv - dir / 6.0).rgb + texture(uScene, vUv + dir / 6.0).rgb);
  vec3 b = a * 0.5 + 0.25 * (texture(uScene, vUv - dir * 0.5).rgb + texture(uScene, vUv + dir * 0.5).rgb);
  float lB = luma(b);
  fragColour = vec4(lB < lMin || lB > lMax ? a : b, 1.0);
}
)";

}  // namespace cr::shaders

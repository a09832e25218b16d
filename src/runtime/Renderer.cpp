#include "runtime/Renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "platform/Framing.h"
#include "runtime/Gl.h"
#include "runtime/Shaders.h"
#include "runtime/Sky.h"
#include "runtime/Textures.h"

namespace cr {

using gl::Mat4;

namespace {

constexpr int kMaxBones = 128;  // the size of the Bones uniform block in the mesh shader
constexpr int kMaxDirLights = 2;
constexpr int kMaxPointLights = 8;
constexpr int kBestSamples = 8;  // multisampling of a screenshot's frame, where the driver has it
constexpr int kMaxCasters = 4;   // figures casting a soft shadow on the ground
constexpr int kMaxShadows = 8;   // the figures and the things resting on the ground (mats, the bowl)
constexpr GLsizeiptr kPaletteBytes = kMaxBones * 16 * sizeof(float);
// A symbol's quad is drawn this much larger than its picture, for its glow.
constexpr float kSymbolGrow = 1.5f;
// A kept sky is drawn again after this long at the latest.
constexpr double kSkyHoldSeconds = 0.25;
// The kept sky is drawn this much wider than the view each way, so the view can turn within it.
constexpr float kSkyMargin = 1.15f;
// How far the tint's wash may drift before the kept sky is washed again: a lightness factor or an
// Oklab offset of this much is well under a just-visible step.
constexpr float kWashStep = 0.004f;
// How far past its bones a figure reaches on screen (a head, a hand, a shoe), in metres.
constexpr float kFigureReach = 0.2f;
// The backdrop behind a page is drawn at this share of the window each way, then blurred.
constexpr float kBackdropScale = 0.2f;
// The most saturation (max - min over max) a surface shows, and a translucent surface of the room.
constexpr float kSaturation = 0.75f, kRoomSaturation = 0.45f;
// The floor in the room's colour: enough for the centre's hue to read, well short of a paint.
constexpr float kFloorSaturation = 0.6f;
// Gentle fog: about a fifth of the way to the horizon's colour at 20 units.
constexpr float kFogDensity = 0.011f;

struct Vertex {
  float pos[3];
  float normal[3];
  float uv[2];
  std::uint8_t bones[4];
  float weights[4];
};

struct GpuMesh {
  GLuint vao = 0, vbo = 0, ebo = 0;
  GLsizei indexCount = 0;
  bool skinned = false;
  bool smooth = true;
  bool twoSided = false;  // carries its own inward copies of its faces (a room seen from inside)
  // +1 when the triangles wind counter-clockwise about their normals, -1 clockwise, 0 mixed: with a
  // known winding the GPU can skip the faces a pass does not want instead of shading them.
  int winding = 0;
  // Every edge is shared by two triangles: the back of the surface is never seen, so an opaque
  // closed mesh need not draw its faces turned away.
  bool closed = false;
  Vector3 centre{};  // bounds in the mesh's own frame: a sphere, and a box of these half sizes
  float radius = 0;
  Vector3 half{};
  // A shell's distances from its middle to its nearest wall and its farthest corner.
  float inner = 0, outer = 0;
  // What the upload was made from, to notice a mesh that was replaced.
  const void* source = nullptr;
  size_t vertexCount = 0, sourceIndexCount = 0;
};

// Whether every edge of the triangles is shared by exactly two of them, matching corners by
// position (a mesh with hard edges repeats its corners).
bool isClosed(const std::vector<Vector3>& pos, const std::vector<unsigned>& idx) {
  if (idx.size() < 12) return false;
  auto key = [](Vector3 p) {
    auto q = [](float v) { return static_cast<std::int64_t>(std::llround(v * 10000.0f)) & 0x1FFFFF; };
    return (q(p.x) << 42) | (q(p.y) << 21) | q(p.z);
  };
  std::unordered_map<std::int64_t, int> corner;
  std::vector<int> id(pos.size());
  for (size_t i = 0; i < pos.size(); ++i)
    id[i] = corner.emplace(key(pos[i]), static_cast<int>(corner.size())).first->second;
  std::unordered_map<std::uint64_t, int> edges;
  for (size_t t = 0; t + 2 < idx.size(); t += 3)
    for (int e = 0; e < 3; ++e) {
      std::uint64_t a = static_cast<std::uint64_t>(id[idx[t + e]]);
      std::uint64_t b = static_cast<std::uint64_t>(id[idx[t + (e + 1) % 3]]);
      if (a == b) continue;
      if (a > b) std::swap(a, b);
      ++edges[(a << 32) | b];
    }
  for (const auto& [k, n] : edges)
    if (n != 2) return false;
  return true;
}

// Smooth normals from the triangles, weighted by their area, for meshes that come without.
std::vector<Vector3> computeNormals(const MeshData& m) {
  std::vector<Vector3> n(m.positions.size());
  for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
    unsigned a = m.indices[i], b = m.indices[i + 1], c = m.indices[i + 2];
    if (a >= n.size() || b >= n.size() || c >= n.size()) continue;
    Vector3 f = Vector3::cross(m.positions[b] - m.positions[a], m.positions[c] - m.positions[a]);
    n[a] += f;
    n[b] += f;
    n[c] += f;
  }
  for (auto& v : n) v = v.normalized();
  return n;
}

Mat4 normalMatrixSource(const Mat4& model, Vector3 scale) {
  // For T * R * S the inverse transpose of the upper 3 x 3 is R * S^-1.
  Mat4 n = model;
  const float s[3] = {scale.x, scale.y, scale.z};
  for (int c = 0; c < 3; ++c) {
    const float k = s[c] != 0 ? 1.0f / (s[c] * s[c]) : 0.0f;
    for (int r = 0; r < 3; ++r) n.at(r, c) *= k;
  }
  return n;
}

void upper3x3(const Mat4& m, float out[9]) {
  for (int c = 0; c < 3; ++c)
    for (int r = 0; r < 3; ++r) out[c * 3 + r] = m.at(r, c);
}

float maxAbs(Vector3 s) { return std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)}); }

// The six planes of the view, inward, from the view-projection matrix; a sphere wholly outside one
// of them cannot be seen.
struct Frustum {
  float plane[6][4];
  explicit Frustum(const Mat4& m) {
    for (int i = 0; i < 3; ++i)
      for (int sign = 0; sign < 2; ++sign) {
        float* p = plane[i * 2 + sign];
        const float k = sign ? -1.0f : 1.0f;
        for (int c = 0; c < 4; ++c) p[c] = m.at(3, c) + k * m.at(i, c);
        const float len = std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]);
        if (len > 0)
          for (int c = 0; c < 4; ++c) p[c] /= len;
      }
  }
  bool sees(Vector3 c, float radius) const {
    for (const auto& p : plane)
      if (p[0] * c.x + p[1] * c.y + p[2] * c.z + p[3] < -radius) return false;
    return true;
  }
};

// One full-screen triangle of `prog`, reading `tex` on texture unit 0, into `fbo` of w x h pixels
// (with a vertex array bound).
void fullScreen(GLuint fbo, int w, int h, GLuint prog, GLuint tex) {
  glBindFramebuffer(GL_FRAMEBUFFER, fbo);
  glViewport(0, 0, w, h);
  glUseProgram(prog);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, tex);
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

// The scene is drawn into an offscreen target, multisampled or smaller than the window, then
// resolved, or smoothed and scaled up, into the window's framebuffer.
struct Target {
  int samples = 0;
  float scale = 1.0f;
  long pixelBudget = 0;  // when set, the scene is drawn within this many pixels, whatever the window
  // The first colour texture's format: a kept sky holds its unwashed light, which passes 1 where a
  // haze or a glow is bright, in half floats, so the wash rolls it off as the full sky pass does.
  GLenum colourFormat = GL_RGBA8;
  GLuint fbo = 0, colourRb = 0, depthRb = 0, colourTex = 0;  // the scene (a texture when smoothed)
  GLuint smoothFbo = 0, smoothTex = 0;                       // the scene after its edges are smoothed
  int w = 0, h = 0;

  // Multisampling draws at the window's size; without it the scene may be drawn smaller.
  bool offscreen() const { return samples > 0 || scale < 1.0f || pixelBudget > 0 || kept; }
  bool kept = false;      // drawn offscreen whatever its size, so that it can be shown again
  bool smoothed = true;   // with a second texture for the edges smoothed before a scaling up

  void release() {
    GLuint fbos[] = {fbo, smoothFbo}, rbs[] = {colourRb, depthRb}, texs[] = {colourTex, smoothTex};
    for (GLuint f : fbos)
      if (f) glDeleteFramebuffers(1, &f);
    for (GLuint b : rbs)
      if (b) glDeleteRenderbuffers(1, &b);
    for (GLuint t : texs)
      if (t) glDeleteTextures(1, &t);
    fbo = colourRb = depthRb = colourTex = smoothFbo = smoothTex = 0;
    w = h = 0;
  }

  static GLuint renderbuffer(int n, GLenum format, int w, int h) {
    GLuint rb = 0;
    glGenRenderbuffers(1, &rb);
    glBindRenderbuffer(GL_RENDERBUFFER, rb);
    if (n > 0)
      glRenderbufferStorageMultisample(GL_RENDERBUFFER, n, format, w, h);
    else
      glRenderbufferStorage(GL_RENDERBUFFER, format, w, h);
    return rb;
  }

  static GLuint colourTexture(int w, int h, GLenum format = GL_RGBA8) {
    GLuint t = 0;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D, t);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), w, h, 0, GL_RGBA,
                 format == GL_RGBA8 ? GL_UNSIGNED_BYTE : GL_FLOAT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return t;
  }

  // The size the scene is drawn at in a window of `width` x `height`.
  void sizeFor(int width, int height, int& tw, int& th) const {
    tw = width;
    th = height;
    float k = scale;
    const double pixels = static_cast<double>(width) * height;
    if (pixelBudget > 0 && pixels > pixelBudget)
      k = std::min(k, static_cast<float>(std::sqrt(static_cast<double>(pixelBudget) / pixels)));
    if (k < 1.0f) {
      tw = std::max(1, static_cast<int>(std::lround(width * k)));
      th = std::max(1, static_cast<int>(std::lround(height * k)));
    }
  }

  // Makes (or remakes, on a new size) the target for a window of `width` x `height`; false when
  // the scene is drawn straight into the window (asked for, or the driver cannot do better).
  bool ensure(int width, int height) {
    if (!offscreen()) return false;
    int tw = 0, th = 0;
    sizeFor(width, height, tw, th);
    if (fbo && w == tw && h == th) return true;
    release();
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    if (samples > 0) {
      colourRb = renderbuffer(samples, GL_RGBA8, tw, th);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colourRb);
    } else {
      colourTex = colourTexture(tw, th, colourFormat);
      glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colourTex, 0);
    }
    depthRb = renderbuffer(samples, GL_DEPTH_COMPONENT24, tw, th);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthRb);
    bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (ok && samples == 0 && smoothed) {
      glGenFramebuffers(1, &smoothFbo);
      glBindFramebuffer(GL_FRAMEBUFFER, smoothFbo);
      smoothTex = colourTexture(tw, th);
      glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, smoothTex, 0);
      ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!ok) {
      release();
      samples = 0;  // the driver cannot: draw straight into the window from now on
      scale = 1.0f;
      pixelBudget = 0;
      kept = false;
      return false;
    }
    w = tw;
    h = th;
    return true;
  }

  // Into the window: the samples resolved, or the smaller picture's edges smoothed (with
  // `smoothProg`) and the picture scaled up (with `copyProg`); both read texture unit 0. A software
  // renderer is spared its blitter, whose shaders take a tenth of a second to build on first use.
  void present(int width, int height, GLuint smoothProg, GLint texelLoc, GLuint copyProg, GLuint vao) {
    const bool same = w == width && h == height;
    if (samples > 0) {
      glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo);
      glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
      glBlitFramebuffer(0, 0, w, h, 0, 0, width, height, GL_COLOR_BUFFER_BIT, same ? GL_NEAREST : GL_LINEAR);
    } else {
      glBindVertexArray(vao);
      glUseProgram(smoothProg);
      glUniform2f(texelLoc, 1.0f / static_cast<float>(w), 1.0f / static_cast<float>(h));
      fullScreen(same ? 0 : smoothFbo, w, h, smoothProg, colourTex);
      if (!same) fullScreen(0, width, height, copyProg, smoothTex);
      glBindTexture(GL_TEXTURE_2D, 0);
      glBindVertexArray(0);
      glUseProgram(0);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
  }
};

}  // namespace

struct Renderer::Impl {
  TextureCache* textures = nullptr;
  Framing framing;
  PictureArea giveWayTo;  // a card's part of the picture, which the figures keep clear of
  GLuint meshProg = 0, solidProg = 0, surfaceProg = 0, spriteProg = 0, skyProg = 0;
  GLuint emptyVao = 0, quadVao = 0, quadVbo = 0, boneUbo = 0;
  std::vector<GpuMesh> meshes;

  // Where the scene is drawn: the live target, the best one for a screenshot's frame, and the
  // picture of a scene that holds still, kept at the window's full size.
  Target live, best, still, fine;
  bool stillReady = false;
  // The scene drawn small and blurred, behind a page over the whole window.
  Target backdrop;
  bool backdropReady = false;
  GLuint fxaaProg = 0, copyProg = 0, blurProg = 0;
  GLint fxaaTexel = -1, blurTexel = -1;

  ~Impl() {
    for (auto& m : meshes) release(m);
    GLuint progs[] = {meshProg, solidProg, surfaceProg, spriteProg,  skyProg,    fxaaProg,
                      copyProg, crystalProg, blurProg,  skyWashProg, skyLayProg, starProg};
    for (GLuint p : progs)
      if (p) glDeleteProgram(p);
    if (emptyVao) glDeleteVertexArrays(1, &emptyVao);
    if (quadVao) glDeleteVertexArrays(1, &quadVao);
    if (quadVbo) glDeleteBuffers(1, &quadVbo);
    if (starVao) glDeleteVertexArrays(1, &starVao);
    if (starVbo) glDeleteBuffers(1, &starVbo);
    if (boneUbo) glDeleteBuffers(1, &boneUbo);
    live.release();
    best.release();
    still.release();
    fine.release();
    backdrop.release();
    skyCache.release();
  }

  static void release(GpuMesh& m) {
    if (m.vao) glDeleteVertexArrays(1, &m.vao);
    if (m.vbo) glDeleteBuffers(1, &m.vbo);
    if (m.ebo) glDeleteBuffers(1, &m.ebo);
    m = GpuMesh{};
  }

  // Per frame: every node's world matrix and whether it is active in the hierarchy, by index.
  std::unordered_map<const NodeData*, int> index;
  std::vector<Mat4> world;
  std::vector<Vector3> worldScale;
  std::vector<char> active;
  std::vector<float> palettes;  // the frame's bone matrices, kMaxBones a skinned mesh
  struct Uniforms {
    GLint model, normalMatrix, viewProj, skinned, colour, ambient, camPos, dirCount, dirToLight, dirColour,
        pointCount, pointPos, pointColour, pointRange, fogColour, fogDensity, facing, flat, casterCount,
        casters, saturation, room, roomGlow, roomCentre, keyDir, keyColour, rimColour;
  } mu{}, ms{}, mf{};  // of the translucent, the solid and the surface mesh program
  struct SpriteUniforms {
    GLint model, viewProj, tex, colour;
  } su{};
  GLint skyInvViewProj = -1, skyLook = -1, skyRaw = -1, skyWashLoc = -1;
  GLuint skyWashProg = 0, skyLayProg = 0, starProg = 0;
  GLint skyLayLookup = -1, starSkyViewProj = -1, starLook = -1, starKept = -1, starCovered = -1, starTarget = -1;
  // The cells of the stars' grid that may hold a star in the sky of this density, one point each.
  GLuint starVao = 0, starVbo = 0;
  GLsizei starCount = 0;
  float starsFor = -1;

  GpuMesh* gpuMesh(const Scene& scene, int i) {
    const auto& all = scene.meshes();
    if (i < 0 || i >= static_cast<int>(all.size())) return nullptr;
    if (meshes.size() < all.size()) meshes.resize(all.size());
    const MeshData& m = all[i];
    GpuMesh& g = meshes[i];
    if (g.vao && g.source == m.positions.data() && g.vertexCount == m.positions.size() &&
        g.sourceIndexCount == m.indices.size())
      return &g;
    release(g);
    upload(m, g);
    return g.indexCount > 0 ? &g : nullptr;
  }

  void upload(const MeshData& m, GpuMesh& g) {
    g.source = m.positions.data();
    g.vertexCount = m.positions.size();
    g.sourceIndexCount = m.indices.size();
    const size_t n = m.positions.size();
    if (n == 0 || m.indices.size() < 3) return;
    std::vector<Vector3> computed;
    const std::vector<Vector3>* normals = &m.normals;
    if (m.normals.size() != n) {
      computed = computeNormals(m);
      normals = &computed;
    }
    g.skinned = m.boneIndices.size() == n && m.boneWeights.size() == n && !m.bindPositions.empty();
    const int boneCount = std::min<int>(static_cast<int>(m.bindPositions.size()), kMaxBones);
    std::vector<Vertex> v(n);
    Vector3 lo = m.positions[0], hi = m.positions[0];
    for (size_t i = 0; i < n; ++i) {
      const Vector3 p = m.positions[i], nn = (*normals)[i];
      v[i] = Vertex{{p.x, p.y, p.z}, {nn.x, nn.y, nn.z}, {0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}};
      if (i < m.uvs.size()) {
        v[i].uv[0] = m.uvs[i].x;
        v[i].uv[1] = m.uvs[i].y;
      }
      lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
      hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
      if (g.skinned) {
        // Weights on bones the mesh does not have are dropped; the rest are made to sum to 1.
        float sum = 0;
        for (int k = 0; k < 4; ++k) {
          const int b = m.boneIndices[i][k];
          const float w = m.boneWeights[i][k];
          if (b < 0 || b >= boneCount || !(w > 0)) continue;
          v[i].bones[k] = static_cast<std::uint8_t>(b);
          v[i].weights[k] = w;
          sum += w;
        }
        if (sum > 1e-6f) {
          for (float& w : v[i].weights) w /= sum;
        } else {
          v[i].bones[0] = 0;
          v[i].weights[0] = 1;
        }
      }
    }
    std::vector<unsigned> idx;
    idx.reserve(m.indices.size());
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3)
      if (m.indices[i] < n && m.indices[i + 1] < n && m.indices[i + 2] < n)
        idx.insert(idx.end(), {m.indices[i], m.indices[i + 1], m.indices[i + 2]});
    g.centre = (lo + hi) * 0.5f;
    g.half = (hi - lo) * 0.5f;
    g.radius = (hi - lo).length() * 0.5f;
    g.smooth = m.smooth;
    // Faces whose normals point back towards the middle: a shell made to be seen from inside as well.
    size_t inward = 0;
    for (size_t i = 0; i + 2 < idx.size(); i += 3) {
      const Vector3 pa = m.positions[idx[i]], pb = m.positions[idx[i + 1]], pc = m.positions[idx[i + 2]];
      const Vector3 nrm = (*normals)[idx[i]] + (*normals)[idx[i + 1]] + (*normals)[idx[i + 2]];
      if (Vector3::dot(nrm, (pa + pb + pc) / 3.0f - g.centre) < 0) ++inward;
    }
    g.twoSided = idx.size() >= 3 && inward * 10 > (idx.size() / 3) * 3;
    if (g.twoSided) {
      g.inner = g.radius;
      for (size_t i = 0; i + 2 < idx.size(); i += 3) {
        const Vector3 pa = m.positions[idx[i]], pb = m.positions[idx[i + 1]], pc = m.positions[idx[i + 2]];
        const Vector3 face = Vector3::cross(pb - pa, pc - pa).normalized();
        if (face.length() > 0.5f) g.inner = std::min(g.inner, std::fabs(Vector3::dot(face, pa - g.centre)));
      }
      for (const Vector3& p : m.positions) g.outer = std::max(g.outer, (p - g.centre).length());
    }
    size_t ccw = 0, cw = 0;
    for (size_t i = 0; i + 2 < idx.size(); i += 3) {
      const Vector3 pa = m.positions[idx[i]], pb = m.positions[idx[i + 1]], pc = m.positions[idx[i + 2]];
      const Vector3 nrm = (*normals)[idx[i]] + (*normals)[idx[i + 1]] + (*normals)[idx[i + 2]];
      const float d = Vector3::dot(Vector3::cross(pb - pa, pc - pa), nrm);
      if (d > 0)
        ++ccw;
      else if (d < 0)
        ++cw;
    }
    const size_t tris = idx.size() / 3;
    g.winding = ccw * 100 >= tris * 99 ? 1 : (cw * 100 >= tris * 99 ? -1 : 0);
    g.closed = g.winding != 0 && !g.twoSided && isClosed(m.positions, idx);

    glGenVertexArrays(1, &g.vao);
    glBindVertexArray(g.vao);
    glGenBuffers(1, &g.vbo);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * sizeof(Vertex)), v.data(),
                 GL_STATIC_DRAW);
    glGenBuffers(1, &g.ebo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * sizeof(unsigned)), idx.data(),
                 GL_STATIC_DRAW);
    const GLsizei stride = sizeof(Vertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, pos)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(3);
    glVertexAttribIPointer(3, 4, GL_UNSIGNED_BYTE, stride, reinterpret_cast<void*>(offsetof(Vertex, bones)));
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, weights)));
    glBindVertexArray(0);
    g.indexCount = static_cast<GLsizei>(idx.size());
  }

  // World matrices of every node, parents first: the scene creates a node after its parent.
  void computeWorld(const Scene& scene) {
    const auto& nodes = scene.nodes();
    if (index.size() != nodes.size()) {
      index.clear();
      for (size_t i = 0; i < nodes.size(); ++i) index.emplace(nodes[i].get(), static_cast<int>(i));
    }
    world.resize(nodes.size());
    worldScale.resize(nodes.size());
    active.resize(nodes.size());
    // The scene's own cache, made once the frame's components and animators have run, when it
    // covers every node (a scene drawn without the program's frame, as in the tests, has none).
    const auto& cached = scene.worldTransforms();
    if (cached.size() == nodes.size()) {
      for (size_t i = 0; i < nodes.size(); ++i) {
        world[i] = cached[i].matrix;
        worldScale[i] = cached[i].scale;
        active[i] = cached[i].active;
      }
      return;
    }
    for (size_t i = 0; i < nodes.size(); ++i) {
      const NodeData& d = *nodes[i];
      Mat4 local = gl::trs(d.localPosition, d.localRotation.normalized(), d.localScale);
      int parent = -1;
      if (d.parent) {
        auto it = index.find(d.parent);
        if (it != index.end() && it->second < static_cast<int>(i)) parent = it->second;
      }
      if (parent >= 0) {
        world[i] = world[parent] * local;
        worldScale[i] = Vector3::scale(worldScale[parent], d.localScale);
        active[i] = active[parent] && d.activeSelf;
      } else {
        world[i] = local;
        worldScale[i] = d.localScale;
        active[i] = d.parent ? Node(const_cast<NodeData*>(&d)).activeInHierarchy() : d.activeSelf;
        if (d.parent) {
          // A parent made after its child (not done by the scene today): take the slow, exact path.
          Node n(const_cast<NodeData*>(&d));
          world[i] = gl::trs(n.position(), n.rotation().normalized(), n.lossyScale());
          worldScale[i] = n.lossyScale();
        }
      }
    }
  }

  // ---- the frame's view, shared by the passes ----
  struct Item {
    int node;
    GpuMesh* mesh;     // null for a sprite
    float depth;       // distance from the camera, for sorting
    int palette = -1;  // slot of its bone matrices in the frame's bone buffer
    int room = 0;      // a surface of the room: 1 the platform, 2 the wide floor beyond it
  };
  // Kept from frame to frame: cleared, never shrunk, so a steady frame allocates nothing.
  std::vector<Item> opaque, blended, shells, symbols;
  struct Symbol {
    Mat4 model;
    Colour colour;
    GLuint tex;
  };
  std::vector<Symbol> symbolDraws;
  struct Head {
    Vector3 at;
    const NodeData* root;
    const std::vector<NodeData*>* bones;  // the figure's skeleton, for the symbols' anchors
  };
  Head heads[kMaxCasters];
  int headCount = 0;

  Mat4 proj, view, viewProj;
  Vector3 camPos{}, camRight{1, 0, 0}, camUp{0, 1, 0};
  Quaternion camRot;
  SkyLook sky;
  Colour fog{};
  GLint crystalColour = -1, crystalCamPos = -1, crystalCentre = -1, crystalShape = -1, crystalFog = -1,
        crystalFacing = -1, crystalViewProj = -1, crystalModel = -1, crystalNormal = -1, crystalSkinned = -1;
  GLuint crystalProg = 0;
  GLint spriteGrow = -1, spriteGlow = -1;

  void frameView(const Scene& scene, int width, int height, double seconds) {
    const auto& nodes = scene.nodes();
    Node cam = scene.mainCamera;
    if (!cam.camera())
      for (const auto& n : nodes)
        if (n->camera) {
          cam = Node(n.get());
          break;
        }
    CameraData camData;
    camPos = {0, 1.2f, 4.0f};
    camRot = Quaternion::euler(0, 180, 0);  // looking back at figures that face +z
    if (cam.camera()) {
      camData = *cam.camera();
      const int ci = indexOf(cam.data());
      camPos = ci >= 0 ? world[ci].transformPoint({}) : cam.position();
      // As the frame is to be drawn: the cache holds the view that reduced motion keeps still.
      const auto& cached = scene.worldTransforms();
      const bool inCache = ci >= 0 && cached.size() == nodes.size();
      camRot = (inCache ? cached[static_cast<size_t>(ci)].rotation : cam.rotation()).normalized();
    }
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    const float nearZ = std::max(camData.nearClip, 0.01f);
    const float farZ = std::max(camData.farClip, nearZ * 2.0f);
    // The figures framed whole, above the captions.
    const Lens lens =
        framing.update(scene, camPos, camRot, std::clamp(camData.fieldOfView, 5.0f, 150.0f), aspect, seconds,
                       giveWayTo);
    proj = gl::perspective(lens.fovY, aspect, nearZ, farZ, lens.shift);
    view = gl::viewMatrix(camPos, camRot);
    viewProj = proj * view;
    camRight = camRot * Vector3{1, 0, 0};
    camUp = camRot * Vector3{0, 1, 0};
  }

  int targetW = 0, targetH = 0;  // the size of the target last begun
  void beginTarget(GLuint fbo, int w, int h) {
    targetW = w;
    targetH = h;
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glViewport(0, 0, w, h);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);  // the sky covers every pixel first
    glDisable(GL_CULL_FACE);
  }

  // ---- sky: one full-screen pass of the procedural sky ----
  // `wider` draws it that much wider than the view each way (a kept sky).
  void passSky(const Scene& scene, double seconds, bool raw = false, float wider = 1.0f) {
    sky = describeSky(scene.skyMaterial());
    fog = fogColour(sky);
    const Mat4 inv = gl::inverse(skyClip(wider));
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glUseProgram(skyProg);
    glUniformMatrix4fv(skyInvViewProj, 1, GL_FALSE, inv.m);
    glUniform1i(skyRaw, raw ? 1 : 0);
    skyLookUniform(skyLook, seconds);
    glBindVertexArray(emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
  }

  // This frame's sky look (its `sky`) into the bound program's uSky at `loc`.
  void skyLookUniform(GLint loc, double seconds) const {
    const TintWash wash = tintWash(sky.tint);
    auto c4 = [](Colour c, float w) { return std::array<float, 4>{c.r, c.g, c.b, w}; };
    // Wrapped to keep single precision sharp in a long session; the motions are slow and smooth.
    const float t = static_cast<float>(std::fmod(seconds, 3600.0));
    const Vector3 sd = sky.sunDirection;
    const std::array<float, 4> look[14] = {
        c4(sky.zenith, sky.horizonExponent),
        c4(sky.horizon, sky.horizonGlow),
        c4(sky.ground, sky.hazeStrength),
        {sd.x, sd.y, sd.z, sky.sunSize},
        c4(sky.sun, sky.sunGlow),
        {sky.sunGlowSize, sky.exposure, t, 0},
        {sky.starDensity, sky.starBrightness, sky.starTwinkle, 0},
        c4(sky.cloud, sky.cloudCover),
        {sky.cloudSoftness, sky.cloudScale, sky.cloudSpeed, sky.cloudHeight},
        c4(sky.aurora, sky.auroraStrength),
        c4(sky.aurora2, sky.auroraSpeed),
        {sky.auroraHeight, sky.auroraWidth, sky.nebulaStrength, sky.nebulaScale},
        c4(sky.nebula, 0),
        {wash.lightScale, wash.lightLift, wash.a, wash.b},
    };
    glUniform4fv(loc, 14, look[0].data());
  }

  // World directions (the view without its translation) to the clip space of a view `wider` than
  // this frame's each way.
  Mat4 skyClip(float wider) const {
    Mat4 p = proj;
    for (int c = 0; c < 4; ++c) {
      p.m[c * 4 + 0] /= wider;
      p.m[c * 4 + 1] /= wider;
    }
    return p * gl::viewMatrix({}, camRot);
  }

  // True when every corner of this frame's view, through `lookup` (this view's clip space to the
  // kept sky's), lands inside the kept picture.
  static bool withinKept(const Mat4& lookup) {
    for (float x : {-1.0f, 1.0f})
      for (float y : {-1.0f, 1.0f}) {
        float c[4];
        for (int r = 0; r < 4; ++r)
          c[r] = lookup.m[r] * x + lookup.m[4 + r] * y + lookup.m[8 + r] + lookup.m[12 + r];
        if (c[3] <= 1e-6f || std::fabs(c[0]) > c[3] || std::fabs(c[1]) > c[3]) return false;
      }
    return true;
  }

  // On a software renderer the sky, the costliest pass, is drawn at half the scene's size each
  // way, a little wider than the view, and kept: drawn again when the view has turned past that
  // margin, the sky changes, or a quarter of a second has passed (its clouds and stars move
  // slowly). While it is kept, the scene looks up each pixel's direction in it, so the slow turn
  // of the view in follow mode and in tours does not draw it again every frame. The tint of the
  // moment, which follows the markers' swing every frame, washes the kept picture at that size
  // into its second texture (a quarter of the scene's pixels), and the scene only lays that under
  // itself. Both are done before the scene's target is begun, so the driver switches targets as
  // few times a frame as it can.
  bool cacheSky = false;
  Target skyCache;
  Mat4 skyKept;    // world directions to the kept sky's clip space
  Mat4 skyLookup;  // this frame's clip space to the kept sky's
  const SkyMaterial* skyShown = nullptr;
  double skyAt = -1e9;
  float washShown[4] = {};
  bool washReady = false;

  // False when the driver cannot keep the sky: the scene then draws it in full.
  bool prepareSky(const Scene& scene, double seconds, int w, int h) {
    const Mat4 toWorld = gl::inverse(skyClip(1.0f));
    const SkyMaterial* m = scene.skyMaterial();
    bool same = skyCache.fbo && m == skyShown && seconds - skyAt < kSkyHoldSeconds && seconds >= skyAt;
    if (same) {
      skyLookup = skyKept * toWorld;
      same = withinKept(skyLookup);
    }
    if (!same) {
      if (!skyCache.ensure(w, h)) return false;
      glBindFramebuffer(GL_FRAMEBUFFER, skyCache.fbo);
      glViewport(0, 0, skyCache.w, skyCache.h);
      passSky(scene, seconds, true, kSkyMargin);
      skyKept = skyClip(kSkyMargin);
      skyLookup = skyKept * toWorld;
      skyShown = m;
      skyAt = seconds;
      washReady = false;
    } else {
      sky = describeSky(m);
      fog = fogColour(sky);
    }
    const TintWash wash = tintWash(sky.tint);
    const float w4[4] = {wash.lightScale, wash.lightLift, wash.a, wash.b};
    // The tint drifts with the markers' swing every frame, by far less than a step the eye can
    // see: the kept sky is washed again once it has moved by a visible amount.
    float drift = 0;
    for (int i = 0; i < 4; ++i) drift = std::max(drift, std::fabs(w4[i] - washShown[i]));
    if (!washReady || drift > kWashStep) {
      glBindFramebuffer(GL_FRAMEBUFFER, skyCache.smoothFbo);
      glViewport(0, 0, skyCache.w, skyCache.h);
      glDisable(GL_DEPTH_TEST);
      glDisable(GL_BLEND);
      glUseProgram(skyWashProg);
      glUniform4fv(skyWashLoc, 1, w4);
      glActiveTexture(GL_TEXTURE0);
      glBindTexture(GL_TEXTURE_2D, skyCache.colourTex);
      glBindVertexArray(emptyVao);
      glDrawArrays(GL_TRIANGLES, 0, 3);
      std::memcpy(washShown, w4, sizeof w4);
      washReady = true;
    }
    return true;
  }

  // The stars over the kept sky, into the bound target of `w` x `h` pixels at its own size; where
  // the sky shows in `cover` (a scene drawn small over the kept sky, stretched over the target)
  // when it is given, everywhere else. Nothing for a sky without stars. A point a star: a few
  // thousand points cost next to nothing, where a pass over every pixel of the window would cost as
  // much as a picture.
  void passStars(double seconds, int w, int h, GLuint cover = 0) {
    if (!(sky.starDensity > 0) || !skyCache.colourTex) return;
    if (starsFor != sky.starDensity) starCells(sky.starDensity);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE);
    glEnable(GL_PROGRAM_POINT_SIZE);
    glUseProgram(starProg);
    glUniformMatrix4fv(starSkyViewProj, 1, GL_FALSE, skyClip(1.0f).m);
    glUniformMatrix4fv(starKept, 1, GL_FALSE, skyKept.m);
    glUniform2f(starTarget, static_cast<float>(w), static_cast<float>(h));
    glUniform1i(starCovered, cover ? 1 : 0);
    skyLookUniform(starLook, seconds);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, cover);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, skyCache.colourTex);
    glBindVertexArray(starVao);
    glDrawArrays(GL_POINTS, 0, starCount);
    glBindVertexArray(0);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, 0);
    glDisable(GL_PROGRAM_POINT_SIZE);
    glDisable(GL_BLEND);
  }

  // The sky's hash of a cell of the stars' grid (hash12 in the shaders), in the same steps.
  static float starHash(float x, float y) {
    auto fract = [](float v) { return v - std::floor(v); };
    float a = fract(x * 0.1031f), b = fract(y * 0.1031f), c = fract(x * 0.1031f);
    const float d = a * (b + 33.33f) + b * (c + 33.33f) + c * (a + 33.33f);
    a += d;
    b += d;
    c += d;
    return fract((a + b) * c);
  }

  // The points for the stars of a sky of `density`: every cell whose hash is below it, with a
  // margin for the processor's rounding against the shader's (the shader decides).
  void starCells(float density) {
    constexpr int kCells = 256;  // along a face's side, as in the shaders
    std::vector<float> cells;
    for (int face = 1; face <= 6; ++face)
      for (int y = 0; y < kCells; ++y)
        for (int x = 0; x < kCells; ++x)
          if (starHash(static_cast<float>(x + face * 397), static_cast<float>(y + face * 397)) < density + 0.002f)
            cells.insert(cells.end(), {static_cast<float>(x), static_cast<float>(y), static_cast<float>(face)});
    if (!starVao) {
      glGenVertexArrays(1, &starVao);
      glGenBuffers(1, &starVbo);
    }
    glBindVertexArray(starVao);
    glBindBuffer(GL_ARRAY_BUFFER, starVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(cells.size() * sizeof(float)), cells.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 3 * sizeof(float), nullptr);
    glBindVertexArray(0);
    starCount = static_cast<GLsizei>(cells.size() / 3);
    starsFor = density;
  }

  // The kept, washed sky under the scene.
  void passSkyCached() {
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glUseProgram(skyLayProg);
    glUniformMatrix4fv(skyLayLookup, 1, GL_FALSE, skyLookup.m);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, skyCache.smoothTex);
    glBindVertexArray(emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindTexture(GL_TEXTURE_2D, 0);
  }

  // ---- what to draw this frame, and the lights, bones and shadows it needs ----
  void collect(const Scene& scene) {
    const auto& nodes = scene.nodes();
    opaque.clear();
    blended.clear();
    shells.clear();
    symbols.clear();
    const Frustum frustum(viewProj);
    shadowCount = 0;
    for (size_t i = 0; i < nodes.size(); ++i) {
      const DrawableData* d = nodes[i]->drawable.get();
      if (!d || !d->visible || !active[i]) continue;
      const float scale = maxAbs(worldScale[i]);
      if (d->kind == MeshKind::Sprite) {
        if (!d->material.sprite || d->material.colour.a <= 0.0f) continue;
        const Vector3 at = world[i].transformPoint({});
        const Picture& pic = *d->material.sprite;
        const float wide = pic.height > 0 ? std::max(1.0f, static_cast<float>(pic.width) / pic.height) : 1.0f;
        if (!frustum.sees(at, 0.75f * wide * scale * kSymbolGrow)) continue;
        symbols.push_back({static_cast<int>(i), nullptr, (at - camPos).length()});
        continue;
      }
      if (d->kind != MeshKind::Mesh) continue;
      GpuMesh* g = gpuMesh(scene, d->mesh);
      if (!g) continue;
      // Bounds: a skinned mesh lies round its first bone, within its own size of it whatever the pose.
      Vector3 centre = world[i].transformPoint(g->centre);
      float radius = g->radius * scale;
      if (g->skinned && !d->bones.empty()) {
        const int bi = indexOf(d->bones.front());
        const MeshData& m = scene.meshes()[d->mesh];
        if (bi >= 0) {
          centre = world[bi].transformPoint({});
          radius =
              (g->radius + (g->centre - m.bindPositions.front()).length()) * maxAbs(worldScale[bi]) * 1.25f;
        }
      }
      if (!frustum.sees(centre, radius)) continue;
      const float alpha = d->material.colour.a;
      const int room = g->skinned ? 0 : roomSurface(nodes[i]->name);
      if (room == 1) groundColour = d->material.colour;
      if (room) {
        // The floor is shown in the room's colour whatever its own alpha, and fades into the
        // horizon; the wide floor is drawn before the platform that lies on it.
        blended.push_back({static_cast<int>(i), g, (centre - camPos).length() + radius, -1, room});
        continue;
      }
      if (isGrounded(nodes[i]->name) && shadowCount < kMaxShadows) {
        // A thing resting on the ground darkens it softly round its foot.
        const float at[4] = {centre.x, centre.y, centre.z, -radius * 0.85f};
        std::memcpy(shadows + shadowCount * 4, at, sizeof(at));
        ++shadowCount;
      }
      if (alpha >= 0.999f) {
        opaque.push_back({static_cast<int>(i), g, (centre - camPos).length() - radius});
      } else if (alpha > 0.0f) {
        // A shell made to be seen from inside (its own inward faces): the crystal room, drawn as
        // glass whether the camera is in it or, while the room swings far, outside it.
        const bool shell = g->twoSided && !g->skinned;
        (shell ? shells : blended).push_back({static_cast<int>(i), g, (centre - camPos).length()});
      }
    }
    std::sort(blended.begin(), blended.end(), [](const Item& a, const Item& b) { return a.depth > b.depth; });
    // Near to far: what is hidden fails the depth test before it is shaded.
    std::sort(opaque.begin(), opaque.end(), [](const Item& a, const Item& b) { return a.depth < b.depth; });
    std::sort(shells.begin(), shells.end(), [](const Item& a, const Item& b) { return a.depth > b.depth; });
    uploadPalettes(scene);
    findFigures(scene);
    // The crystal shows the centre's colour (the room's front piece carries it): the room's floor,
    // glow and glass take its hue.
    if (!shells.empty()) {
      const Colour c = nodes[shells.front().node]->drawable->material.colour;
      tone = roomTone(c);
      roomCentre = world[shells.front().node].transformPoint(shells.front().mesh->centre);
    }
  }

  // The room's floor surfaces, by their scene objects: 1 the platform, 2 the wide floor.
  static int roomSurface(const std::string& name) {
    if (name == "CubeGround") return 1;
    if (name == "OtherRoom") return 2;
    return 0;
  }
  // The things that rest on the ground beside the figures: the cushions with their mats, the bowl.
  static bool isGrounded(const std::string& name) { return name == "Seat" || name == "Seatb" || name == "Box"; }

  // Every skinned mesh's bone matrices, into one buffer filled once a frame: changing a buffer the
  // GPU has yet to read would make it wait.
  void uploadPalettes(const Scene& scene) {
    const auto& nodes = scene.nodes();
    int slots = 0;
    auto palette = [&](Item& it) {
      const DrawableData& d = *nodes[it.node]->drawable;
      if (!it.mesh->skinned || d.bones.empty()) return;
      const MeshData& m = scene.meshes()[d.mesh];
      const int count =
          std::min({static_cast<int>(d.bones.size()), static_cast<int>(m.bindPositions.size()), kMaxBones});
      it.palette = slots++;
      const size_t need = static_cast<size_t>(slots) * kMaxBones * 16;
      if (palettes.size() < need) palettes.resize(need);
      float* out = palettes.data() + static_cast<size_t>(it.palette) * kMaxBones * 16;
      for (int b = 0; b < count; ++b) {
        const int bi = indexOf(d.bones[b]);
        const Quaternion bindRot =
            b < static_cast<int>(m.bindRotations.size()) ? m.bindRotations[b] : Quaternion{};
        const Mat4 now = bi >= 0 ? world[bi] : Mat4{};
        const Mat4 sm = now * gl::inverseRigid(m.bindPositions[b], bindRot.normalized());
        std::memcpy(out + b * 16, sm.m, sizeof(sm.m));
      }
    };
    for (Item& it : opaque) palette(it);
    for (Item& it : blended) palette(it);
    if (slots) {
      glBindBuffer(GL_UNIFORM_BUFFER, boneUbo);
      glBufferData(GL_UNIFORM_BUFFER, static_cast<GLsizeiptr>(slots) * kPaletteBytes, palettes.data(),
                   GL_STREAM_DRAW);
    }
  }

  // The figures: the middle of each skeleton (its first bone) for the soft shadows on the ground,
  // and its head, which no symbol may cover.
  // Each shadow: where it is cast from and, in w, its footprint (a figure's 0.28 and wider the
  // higher it stands; a thing on the ground, as its negative radius, its own size).
  float shadows[kMaxShadows * 4] = {};
  int shadowCount = 0;
  int casterCount = 0;
  RoomTone tone;
  Vector3 roomCentre{0, 1, 0};
  Colour groundColour{0.6f, 0.39f, 0.14f, 1};  // the platform's own, as the frame found it
  void findFigures(const Scene& scene) {
    const auto& nodes = scene.nodes();
    casterCount = 0;
    headCount = 0;
    const NodeData* seen[kMaxCasters] = {};
    for (const Item& it : opaque) {
      const DrawableData& d = *nodes[it.node]->drawable;
      if (!it.mesh->skinned || d.bones.empty() || casterCount == kMaxCasters) continue;
      const NodeData* root = d.bones.front();
      if (std::find(seen, seen + casterCount, root) != seen + casterCount) continue;
      const int bi = indexOf(root);
      if (bi < 0) continue;
      const Vector3 at = world[bi].transformPoint({});
      seen[casterCount] = root;
      ++casterCount;
      if (shadowCount < kMaxShadows) {
        const float s[4] = {at.x, at.y, at.z, 0.28f};
        std::memcpy(shadows + shadowCount * 4, s, sizeof(s));
        ++shadowCount;
      }
      for (const NodeData* b : d.bones)
        if (b->name == "Head") {
          const int hi = indexOf(b);
          if (hi >= 0) heads[headCount++] = {world[hi].transformPoint({0, 0.06f, 0}), root, &d.bones};
          break;
        }
    }
  }

  void lightUniforms(const Scene& scene, const Uniforms& u) {
    const auto& nodes = scene.nodes();
    float dirTo[kMaxDirLights * 3], dirCol[kMaxDirLights * 3];
    float ptPos[kMaxPointLights * 3], ptCol[kMaxPointLights * 3], ptRange[kMaxPointLights];
    int dirCount = 0, ptCount = 0;
    for (size_t i = 0; i < nodes.size(); ++i) {
      const LightData* l = nodes[i]->light.get();
      if (!l || !l->enabled || !active[i] || l->intensity <= 0) continue;
      const Colour c = l->colour * l->intensity;
      if (l->kind == LightKind::Directional) {
        if (dirCount == kMaxDirLights) continue;
        // A directional light shines along its node's forward axis.
        const Vector3 to = (-world[i].transformVector({0, 0, 1})).normalized();
        std::memcpy(dirTo + dirCount * 3, &to, sizeof(float) * 3);
        const float cc[3] = {c.r, c.g, c.b};
        std::memcpy(dirCol + dirCount * 3, cc, sizeof(cc));
        ++dirCount;
      } else {
        if (ptCount == kMaxPointLights || l->range <= 0) continue;
        const Vector3 at = world[i].transformPoint({});
        std::memcpy(ptPos + ptCount * 3, &at, sizeof(float) * 3);
        const float cc[3] = {c.r, c.g, c.b};
        std::memcpy(ptCol + ptCount * 3, cc, sizeof(cc));
        ptRange[ptCount] = l->range;
        ++ptCount;
      }
    }
    const Colour amb = scene.ambient();
    glUniformMatrix4fv(u.viewProj, 1, GL_FALSE, viewProj.m);
    glUniform3f(u.ambient, amb.r, amb.g, amb.b);
    glUniform3f(u.camPos, camPos.x, camPos.y, camPos.z);
    glUniform1f(u.saturation, kSaturation);
    glUniform1i(u.dirCount, dirCount);
    if (dirCount) {
      glUniform3fv(u.dirToLight, dirCount, dirTo);
      glUniform3fv(u.dirColour, dirCount, dirCol);
    }
    glUniform1i(u.pointCount, ptCount);
    if (ptCount) {
      glUniform3fv(u.pointPos, ptCount, ptPos);
      glUniform3fv(u.pointColour, ptCount, ptCol);
      glUniform1fv(u.pointRange, ptCount, ptRange);
    }
    glUniform3f(u.fogColour, fog.r, fog.g, fog.b);
    glUniform1f(u.fogDensity, kFogDensity);
    glUniform1i(u.casterCount, shadowCount);
    if (shadowCount) glUniform4fv(u.casters, shadowCount, shadows);
    // The room's light: its glow in the centre's colour, pooled round the room's middle.
    const float share = tone.share;
    glUniform3f(u.roomGlow, tone.glow.r * share, tone.glow.g * share, tone.glow.b * share);
    glUniform3f(u.roomCentre, roomCentre.x, 0, roomCentre.z);
    // A key light over the camera's shoulder, so the figures read at dusk as well as by day: the
    // darker the sky's light, the more of it. A rim light from behind in the room's colour.
    const float ambientLuma = 0.3f * amb.r + 0.59f * amb.g + 0.11f * amb.b;
    const float key = std::clamp(0.62f - ambientLuma * 0.8f, 0.18f, 0.55f);
    const Vector3 fwd = camRot * Vector3{0, 0, 1};
    const Vector3 keyDir = (fwd * -0.55f + camUp * 0.7f + camRight * 0.45f).normalized();
    glUniform3f(u.keyDir, keyDir.x, keyDir.y, keyDir.z);
    glUniform3f(u.keyColour, key * 1.0f, key * 0.95f, key * 0.88f);
    auto rim = [&](float f, float g, float plain) { return 0.22f * f + 0.3f * share * g + 0.08f * (1 - share) * plain; };
    glUniform3f(u.rimColour, rim(fog.r, tone.glow.r, 1.0f), rim(fog.g, tone.glow.g, 1.0f),
                rim(fog.b, tone.glow.b, 1.1f));
  }

  // Culling state for a mesh: `facing` 2 keeps the faces turned to the camera, 1 those turned
  // away, 0 both. With a known winding the GPU skips the faces a pass does not want; without one
  // the shader sorts them (through `facingLoc`).
  void setFacing(const Item& it, int facing, bool skinnedDraw, GLint facingLoc) {
    if (facing != 0 && it.mesh->winding != 0) {
      // The view mirrors z, so a face turned to the camera shows clockwise when its triangle winds
      // counter-clockwise about its normal; a mirroring scale turns that round once more.
      const Vector3 sc = worldScale[it.node];
      const bool mirrored = !skinnedDraw && sc.x * sc.y * sc.z < 0;
      const bool ccwTowards = (it.mesh->winding < 0) != mirrored;
      glEnable(GL_CULL_FACE);
      glFrontFace(ccwTowards ? GL_CCW : GL_CW);
      glCullFace(facing == 2 ? GL_BACK : GL_FRONT);
      glUniform1i(facingLoc, 0);
    } else {
      glDisable(GL_CULL_FACE);
      glUniform1i(facingLoc, facing);
    }
  }

  void placeMesh(const Item& it, GLint modelLoc, GLint normalLoc) {
    const Mat4& model = world[it.node];
    float nm[9];
    upper3x3(normalMatrixSource(model, worldScale[it.node]), nm);
    glUniformMatrix4fv(modelLoc, 1, GL_FALSE, model.m);
    glUniformMatrix3fv(normalLoc, 1, GL_FALSE, nm);
  }

  // `cover`, when not negative, stands for the material's alpha.
  void drawMesh(const Scene& scene, const Item& it, int facing, const Uniforms& u, RenderStats& stats,
                float cover = -1) {
    const DrawableData& d = *scene.nodes()[it.node]->drawable;
    Colour c = d.material.colour;
    if (it.room) {
      // The floor in the room's colour, a little darker beyond the platform; it covers what lies
      // under it near by and fades into the horizon far off.
      // Beyond the platform the floor is the platform's colour, darker (its own is only a shade).
      const Colour own = it.room == 2 ? groundColour * 0.78f : c;
      const float k = (it.room == 2 ? 0.78f : 1.0f) * tone.share, o = 1 - tone.share;
      c = {own.r * o + tone.floor.r * k, own.g * o + tone.floor.g * k, own.b * o + tone.floor.b * k, 0.96f};
      glUniform1i(u.room, it.room);
    } else {
      glUniform1i(u.room, 0);
    }
    // Nothing rests on the wide floor: the shadows fall on the platform and what lies on it.
    glUniform1i(u.casterCount, it.room == 2 ? 0 : shadowCount);
    glUniform4f(u.colour, c.r, c.g, c.b, cover >= 0 ? cover : c.a);
    const bool skinnedDraw = it.mesh->skinned && !d.bones.empty() && it.palette >= 0;
    // The room's translucent surfaces (its ground in the centre's colour) only wash the scene.
    glUniform1f(u.saturation, it.room ? kFloorSaturation
                              : c.a < 0.999f && !it.mesh->skinned ? kRoomSaturation : kSaturation);
    setFacing(it, facing, skinnedDraw, u.facing);
    glUniform1i(u.flat, it.mesh->smooth ? 0 : 1);
    glUniform1i(u.skinned, skinnedDraw ? 1 : 0);
    if (skinnedDraw) {
      glBindBufferRange(GL_UNIFORM_BUFFER, 0, boneUbo, it.palette * kPaletteBytes, kPaletteBytes);
      ++stats.skinned;
    } else {
      placeMesh(it, u.model, u.normalMatrix);
    }
    glBindVertexArray(it.mesh->vao);
    glDrawElements(GL_TRIANGLES, it.mesh->indexCount, GL_UNSIGNED_INT, nullptr);
  }

  // ---- opaque: lit meshes; closed ones and the figures without their far faces ----
  // Without the figures (`figures` false) when they are drawn again over the picture at the
  // window's size, which covers them whole.
  void passOpaque(const Scene& scene, RenderStats& stats, bool figures = true) {
    glUseProgram(solidProg);
    lightUniforms(scene, ms);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    for (const Item& it : opaque) {
      if (!figures && isFigure(scene, it)) {  // counted as drawn: they are, later
        ++stats.opaque;
        ++stats.skinned;
        continue;
      }
      // A figure's body is seen from outside only: its far faces are never shown.
      drawMesh(scene, it, it.mesh->closed || it.mesh->skinned ? 2 : 0, ms, stats);
      ++stats.opaque;
    }
  }

  // ---- translucent: the crystal shells round the room, then other glass far to near ----
  void passTranslucent(const Scene& scene, RenderStats& stats) {
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glDepthFunc(GL_LEQUAL);
    if (!shells.empty()) {
      glUseProgram(crystalProg);
      glUniformMatrix4fv(crystalViewProj, 1, GL_FALSE, viewProj.m);
      glUniform3f(crystalCamPos, camPos.x, camPos.y, camPos.z);
      glUniform3f(crystalFog, fog.r, fog.g, fog.b);
      glUniform1i(crystalSkinned, 0);
      for (const Item& it : shells) {
        const Colour c = scene.nodes()[it.node]->drawable->material.colour;
        const Vector3 centre = world[it.node].transformPoint(it.mesh->centre);
        // The glass in the room's colour (the shell's own colour as long as it has no hue).
        const float share = tone.share;
        glUniform4f(crystalColour, c.r + (tone.glass.r - c.r) * share, c.g + (tone.glass.g - c.g) * share,
                    c.b + (tone.glass.b - c.b) * share, c.a);
        glUniform3f(crystalCentre, centre.x, centre.y, centre.z);
        const float k = maxAbs(worldScale[it.node]);
        glUniform2f(crystalShape, it.mesh->inner * k, it.mesh->outer * k);
        setFacing(it, 2, false, crystalFacing);
        placeMesh(it, crystalModel, crystalNormal);
        glBindVertexArray(it.mesh->vao);
        glDrawElements(GL_TRIANGLES, it.mesh->indexCount, GL_UNSIGNED_INT, nullptr);
        ++stats.translucent;
      }
    }
    if (blended.empty()) return;
    glUseProgram(surfaceProg);
    lightUniforms(scene, mf);
    glUseProgram(meshProg);
    lightUniforms(scene, mu);
    GLuint current = meshProg;
    // Translucent surfaces lying on an opaque one show on it steadily rather than flickering.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1.0f, -1.0f);
    for (const Item& it : blended) {
      // As in the common engines, a translucent surface shows the faces turned to the camera (a
      // shell made to be seen from inside carries inward faces of its own). A shape near the
      // camera (within its bounding sphere) shows its walls from inside, and its far wall through
      // its near one. When the camera is outside a closed shape's box (the wide floor, a thin
      // slab), the far wall lies right under the near one: it is not drawn, and the near wall
      // takes the cover of the two, the same picture at half the pixels.
      const float radius = it.mesh->radius * maxAbs(worldScale[it.node]);
      int facing = it.mesh->twoSided ? 2 : 0;
      float cover = -1;
      if (!it.mesh->twoSided && !it.mesh->skinned) {
        if (it.depth >= radius) {
          facing = 2;
        } else if (it.mesh->closed) {
          const Vector3 local = gl::inverse(world[it.node]).transformPoint(camPos) - it.mesh->centre;
          const Vector3 h = it.mesh->half;
          if (std::fabs(local.x) > h.x || std::fabs(local.y) > h.y || std::fabs(local.z) > h.z) {
            const float a = scene.nodes()[it.node]->drawable->material.colour.a;
            facing = 2;
            cover = 1.0f - (1.0f - a) * (1.0f - a);
          }
        }
      }
      const bool surface = !it.mesh->skinned;
      const GLuint prog = surface ? surfaceProg : meshProg;
      if (prog != current) glUseProgram(current = prog);
      drawMesh(scene, it, facing, surface ? mf : mu, stats, cover);
      ++stats.translucent;
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
  }

  // ---- symbols: the centre glyphs and the direction markers as soft glowing signs ----
  // They float in front of everything (no depth test), so no body part cuts into one. Their
  // scene positions stay as the program set them; only where they show is eased: a symbol that
  // would cover a face moves aside, past the head, and of two that meet on screen the farther
  // fades while the nearer passes.
  void passSymbols(const Scene& scene, RenderStats& stats) {
    if (symbols.empty()) return;
    const auto& nodes = scene.nodes();
    std::sort(symbols.begin(), symbols.end(), [](const Item& a, const Item& b) { return a.depth > b.depth; });
    symbolDraws.clear();
    for (const Item& it : symbols) {
      const DrawableData& d = *nodes[it.node]->drawable;
      const GLuint tex = textures->get(d.material.sprite);
      if (!tex) continue;
      const Picture& pic = *d.material.sprite;
      const float wide =
          pic.height > 0 ? static_cast<float>(pic.width) / static_cast<float>(pic.height) : 1.0f;
      Mat4 model = world[it.node];
      Vector3 anchor{};
      Vector3 at = onBody(model.transformPoint({}), anchor);
      const float size = maxAbs(worldScale[it.node]);
      const Vector3 ahead = camRot * Vector3{0, 0, 1};
      // Aside from any face: in the plane facing the camera, out of a disc round the head. A centre
      // whose place lies behind the head (on all fours, seen from in front: the chest is hidden
      // and the upper back shows over the head) moves up onto the back instead, just clear of the
      // crown, and not out beside the head where there is no body.
      for (int h = 0; h < headCount; ++h) {
        const Vector3 toHead = heads[h].at - camPos, toSym = at - camPos;
        const float dh = Vector3::dot(toHead, ahead);
        const float ds = Vector3::dot(toSym, ahead);
        if (dh <= 0.05f || ds <= 0.05f) continue;
        // The head as seen at the symbol's depth.
        const Vector3 head = camPos + toHead * (ds / dh);
        const Vector3 off = at - head;
        const float x = Vector3::dot(off, camRight), y = Vector3::dot(off, camUp);
        const bool behind = Vector3::dot(anchor - camPos, ahead) > dh + 0.12f;
        const float clear = behind ? 0.13f * ds / dh + 0.2f * size : 0.16f * ds / dh + 0.6f * size;
        const float dist = std::sqrt(x * x + y * y);
        if (dist >= clear) continue;
        if (behind) {
          at += camUp * (std::sqrt(std::max(clear * clear - x * x, 0.0f)) - y);
          continue;
        }
        const float side = x >= 0 ? 1.0f : -1.0f;
        const float push = std::sqrt(std::max(clear * clear - y * y, 0.0f)) * side - x;
        at += camRight * push;
      }
      model.at(0, 3) = at.x;
      model.at(1, 3) = at.y;
      model.at(2, 3) = at.z;
      Mat4 grow;
      grow.at(0, 0) = wide * kSymbolGrow;
      grow.at(1, 1) = kSymbolGrow;
      symbolDraws.push_back({model * grow, d.material.colour, tex});
    }
    // Far to near: a symbol fades while a nearer one overlaps it on screen.
    auto screen = [&](const Mat4& m, float& x, float& y, float& r) {
      const Vector3 at = m.transformPoint({});
      const Vector3 rel = at - camPos;
      const float z = std::max(Vector3::dot(rel, camRot * Vector3{0, 0, 1}), 0.05f);
      x = Vector3::dot(rel, camRight) / z;
      y = Vector3::dot(rel, camUp) / z;
      r = 0.5f * std::fabs(m.transformVector({0, 1, 0}).length()) / (kSymbolGrow * z);
    };
    for (size_t a = 0; a < symbolDraws.size(); ++a) {
      float ax, ay, ar;
      screen(symbolDraws[a].model, ax, ay, ar);
      for (size_t b = a + 1; b < symbolDraws.size(); ++b) {
        if (symbolDraws[b].colour.a < 0.05f) continue;
        float bx, by, br;
        screen(symbolDraws[b].model, bx, by, br);
        const float gap = std::sqrt((ax - bx) * (ax - bx) + (ay - by) * (ay - by)) / (ar + br);
        const float keep = std::clamp((gap - 0.55f) / 0.6f, 0.0f, 1.0f);
        symbolDraws[a].colour.a *= 0.1f + 0.9f * keep * keep * (3 - 2 * keep);
      }
    }
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);  // sprites show from both sides
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(spriteProg);
    glUniformMatrix4fv(su.viewProj, 1, GL_FALSE, viewProj.m);
    glUniform1i(su.tex, 0);
    glUniform1f(spriteGrow, kSymbolGrow);
    glUniform3f(spriteGlow, fog.r, fog.g, fog.b);
    glBindVertexArray(quadVao);
    glActiveTexture(GL_TEXTURE0);
    for (const Symbol& sym : symbolDraws) {
      if (sym.colour.a <= 0.003f) continue;
      glUniformMatrix4fv(su.model, 1, GL_FALSE, sym.model.m);
      glUniform4f(su.colour, sym.colour.r, sym.colour.g, sym.colour.b, sym.colour.a);
      glBindTexture(GL_TEXTURE_2D, sym.tex);
      glDrawArrays(GL_TRIANGLES, 0, 6);
      ++stats.sprites;
    }
  }

  // Where a figure's symbol shows. The program stands a centre's glyph 1.0 and its markers 1.5 in
  // front of the centre (along +z, towards the viewer facing the figure); seen from above or from
  // the side, or over a figure lying or on all fours, that point drifts off the body. The symbol is
  // shown on the line of sight through its anchor on the body instead, as far from the camera as
  // it stands, so it sits over its centre in every posture. Which of the two it is, is read from
  // which anchor lies on a figure's skeleton; a symbol near no figure shows where it stands.
  // `anchor` is given the body point it is shown over (or where it stands, if none).
  Vector3 onBody(Vector3 at, Vector3& anchor) const {
    float best = 0.35f;  // an anchor farther than this from every joint is on no body
    anchor = at;
    for (int h = 0; h < headCount; ++h)
      for (const float ahead : {1.0f, 1.5f}) {
        const Vector3 a = at - Vector3{0, 0, ahead};
        for (const NodeData* b : *heads[h].bones) {
          const int bi = indexOf(b);
          if (bi < 0) continue;
          const float d = (world[bi].transformPoint({}) - a).length();
          if (d < best) best = d, anchor = a;
        }
      }
    if (best >= 0.35f) {
      anchor = at;
      return at;
    }
    const Vector3 ray = anchor - camPos;
    const float along = ray.length();
    if (along < 1e-3f) return at;
    return camPos + ray * ((at - camPos).length() / along);
  }

  // The 3D scene into the bound target, pass by pass; without the figures and the symbols when
  // `finerLater` says they are drawn again into the window at its own size. Over a kept sky, the
  // stars are drawn at the target's size when `withStars` is set (a full-size target), else left
  // to be drawn over the picture.
  void scenePasses(const Scene& scene, double seconds, RenderStats& stats, bool finerLater = false,
                   bool withStars = false) {
    if (cacheSky) {
      passSkyCached();
      if (withStars) passStars(seconds, targetW, targetH);
    } else {
      passSky(scene, seconds);
    }
    collect(scene);
    passOpaque(scene, stats, !finerLater);
    passTranslucent(scene, stats);
    if (!finerLater) passSymbols(scene, stats);
    endScene();
  }

  // ---- the figures at the window's own size ----
  // A scene drawn small and scaled up loses what the eye reads first: the faces, the hands, the
  // outlines of the figures, the letters of the symbols. So on a software renderer the small scene
  // gives the soft room and sky, and then, straight into the window at its full size, the box round
  // the figures is drawn again (its sky, room and figures, within a scissor) and the symbols over
  // all. The box is a small share of the window, so this costs far less than the whole at full size.
  struct Box {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // window pixels from the bottom-left, end exclusive
    bool empty() const { return x1 <= x0 || y1 <= y0; }
  };

  // A figure: a skinned mesh placed by its bones; the box below holds every one.
  static bool isFigure(const Scene& scene, const Item& it) {
    return it.mesh->skinned && !scene.nodes()[it.node]->drawable->bones.empty();
  }

  // The figures' bones on screen, each grown by a figure's reach past its bones (a head, a hand,
  // a shoe), in a window of `width` x `height`.
  Box figureBox(const Scene& scene, int width, int height) const {
    const auto& nodes = scene.nodes();
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    const float focal = proj.at(1, 1) * 0.5f * static_cast<float>(height);
    for (const Item& it : opaque) {
      if (!isFigure(scene, it)) continue;
      const DrawableData& d = *nodes[it.node]->drawable;
      for (const NodeData* b : d.bones) {
        const int bi = indexOf(b);
        if (bi < 0) continue;
        const Vector3 p = world[bi].transformPoint({});
        float c[4];
        for (int r = 0; r < 4; ++r)
          c[r] = viewProj.at(r, 0) * p.x + viewProj.at(r, 1) * p.y + viewProj.at(r, 2) * p.z + viewProj.at(r, 3);
        if (c[3] <= 0.05f) return {0, 0, width, height};  // a bone at the camera: the whole window
        const float x = (c[0] / c[3] * 0.5f + 0.5f) * static_cast<float>(width);
        const float y = (c[1] / c[3] * 0.5f + 0.5f) * static_cast<float>(height);
        const float reach = kFigureReach * focal / c[3];
        x0 = std::min(x0, x - reach);
        y0 = std::min(y0, y - reach);
        x1 = std::max(x1, x + reach);
        y1 = std::max(y1, y + reach);
      }
    }
    Box box;
    box.x0 = std::clamp(static_cast<int>(std::floor(x0)), 0, width);
    box.y0 = std::clamp(static_cast<int>(std::floor(y0)), 0, height);
    box.x1 = std::clamp(static_cast<int>(std::ceil(x1)), 0, width);
    box.y1 = std::clamp(static_cast<int>(std::ceil(y1)), 0, height);
    return box;
  }

  // After the small scene is in the window: the figures' box again at full size, into a picture of
  // the window's size (only the box is drawn), whose edges are smoothed as it is laid into the
  // window; then the symbols, straight into the window.
  void finePasses(const Scene& scene, double seconds, int width, int height, RenderStats& stats) {
    const Box box = figureBox(scene, width, height);
    const bool kept = !box.empty() && fine.ensure(width, height);
    if (!box.empty()) {
      // The smoothing reads up to four texels round a pixel: the box is drawn that much wider.
      const Box wide{std::max(box.x0 - 5, 0), std::max(box.y0 - 5, 0), std::min(box.x1 + 5, width),
                     std::min(box.y1 + 5, height)};
      glBindFramebuffer(GL_FRAMEBUFFER, kept ? fine.fbo : 0);
      glViewport(0, 0, width, height);
      glEnable(GL_SCISSOR_TEST);
      glScissor(wide.x0, wide.y0, wide.x1 - wide.x0, wide.y1 - wide.y0);
      glDepthMask(GL_TRUE);
      glClear(GL_DEPTH_BUFFER_BIT);
      if (cacheSky) {
        passSkyCached();
        passStars(seconds, width, height);
      } else {
        passSky(scene, seconds);
      }
      RenderStats again;  // the same meshes: counted once
      passOpaque(scene, again);
      passTranslucent(scene, again);
      endScene();
      if (kept) {
        glScissor(box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0);
        glUseProgram(fxaaProg);
        glUniform2f(fxaaTexel, 1.0f / static_cast<float>(width), 1.0f / static_cast<float>(height));
        glBindVertexArray(emptyVao);
        fullScreen(0, width, height, fxaaProg, fine.colourTex);
        glBindTexture(GL_TEXTURE_2D, 0);
      }
      glDisable(GL_SCISSOR_TEST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    passSymbols(scene, stats);
    endScene();
    fineBox = box;
  }
  Box fineBox;  // the last one drawn

  // ---- how far the picture has moved since it was drawn ----
  // Where what the scene draws stands on screen, in window pixels: each visible drawable's node
  // and each bone of a figure. A point far off screen is held to a band half the window wide round
  // it, and one behind the camera to its corner: a point near the camera's plane lands millions of
  // pixels aside and swings by hundreds with the least motion, which no one sees (an eye beside the
  // camera had made the pictures come as often as they may).
  void trackedPoints(const Scene& scene, int width, int height, std::vector<Vector2>& out) const {
    const auto& nodes = scene.nodes();
    out.clear();
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    auto add = [&](int i) {
      const Vector3 p = world[i].transformPoint({});
      float c[4];
      for (int r = 0; r < 4; ++r)
        c[r] = viewProj.at(r, 0) * p.x + viewProj.at(r, 1) * p.y + viewProj.at(r, 2) * p.z + viewProj.at(r, 3);
      if (c[3] <= 0.05f) {
        out.push_back({-w * 0.5f, -h * 0.5f});
        return;
      }
      out.push_back({std::clamp((c[0] / c[3] * 0.5f + 0.5f) * w, -w * 0.5f, w * 1.5f),
                     std::clamp((c[1] / c[3] * 0.5f + 0.5f) * h, -h * 0.5f, h * 1.5f)});
    };
    for (size_t i = 0; i < nodes.size(); ++i) {
      const DrawableData* d = nodes[i]->drawable.get();
      if (!d || !d->visible || !active[i]) continue;
      add(static_cast<int>(i));
      for (const NodeData* b : d->bones)
        if (const int bi = indexOf(b); bi >= 0) add(bi);
    }
  }
  std::vector<Vector2> shownPoints, nowPoints;
  void keepShownPoints(const Scene& scene, int width, int height) {
    trackedPoints(scene, width, height, shownPoints);
  }

  void endScene() {
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glBindVertexArray(0);
    glUseProgram(0);
  }

  // ---- post: the offscreen scene into the window ----
  void passPost(Target& target, int width, int height) {
    target.present(width, height, fxaaProg, fxaaTexel, copyProg, emptyVao);
  }

  int indexOf(const NodeData* n) const {
    auto it = index.find(n);
    return it == index.end() ? -1 : it->second;
  }
};

Renderer::Renderer() : impl_(std::make_unique<Impl>()) {}
Renderer::~Renderer() = default;

int Renderer::msaaSamples() const { return impl_->live.samples; }

bool Renderer::init(TextureCache& textures, int msaaSamples, float renderScale, long pixelBudget,
                    std::string& error) {
  Impl& r = *impl_;
  r.textures = &textures;
  r.meshProg = gl::buildProgram(shaders::kMeshVertex,
                                std::string(shaders::kShaderVersion) + shaders::kMeshFragment, error);
  if (!r.meshProg) return false;
  r.solidProg = gl::buildProgram(
      shaders::kMeshVertex, std::string(shaders::kShaderVersion) + "#define SOLID\n" + shaders::kMeshFragment,
      error);
  if (!r.solidProg) return false;
  r.surfaceProg = gl::buildProgram(
      shaders::kMeshVertex,
      std::string(shaders::kShaderVersion) + "#define SURFACE\n" + shaders::kMeshFragment, error);
  if (!r.surfaceProg) return false;
  r.spriteProg = gl::buildProgram(shaders::kSpriteVertex, shaders::kSpriteFragment, error);
  if (!r.spriteProg) return false;
  const std::string skyParts = std::string(shaders::kSkyHeader) + shaders::kSkyParts;
  r.skyProg = gl::buildProgram(shaders::kFullScreenVertex, skyParts + shaders::kSkyFragment, error);
  if (!r.skyProg) return false;
  r.starProg = gl::buildProgram(std::string(shaders::kShaderVersion) + shaders::kSkyParts + shaders::kStarVertex,
                                skyParts + shaders::kStarFragment, error);
  if (!r.starProg) return false;
  r.crystalProg = gl::buildProgram(shaders::kMeshVertex, shaders::kCrystalFragment, error);
  if (!r.crystalProg) return false;
  r.fxaaProg = gl::buildProgram(shaders::kFullScreenVertex, shaders::kFxaaFragment, error);
  if (!r.fxaaProg) return false;
  r.fxaaTexel = glGetUniformLocation(r.fxaaProg, "uTexel");
  r.copyProg = gl::buildProgram(shaders::kFullScreenVertex, shaders::kCopyFragment, error);
  if (!r.copyProg) return false;
  r.blurProg = gl::buildProgram(shaders::kFullScreenVertex, shaders::kBlurFragment, error);
  if (!r.blurProg) return false;
  r.blurTexel = glGetUniformLocation(r.blurProg, "uTexel");
  r.skyWashProg = gl::buildProgram(shaders::kFullScreenVertex, shaders::kSkyWashFragment, error);
  if (!r.skyWashProg) return false;
  r.skyLayProg = gl::buildProgram(shaders::kSkyLayVertex, shaders::kSkyLayFragment, error);
  if (!r.skyLayProg) return false;
  for (GLuint prog : {r.fxaaProg, r.copyProg, r.blurProg, r.skyWashProg, r.skyLayProg, r.starProg}) {
    glUseProgram(prog);
    glUniform1i(glGetUniformLocation(prog, "uScene"), 0);
  }
  glUseProgram(r.starProg);
  glUniform1i(glGetUniformLocation(r.starProg, "uCover"), 1);
  glUseProgram(0);

  auto U = [](GLuint p, const char* n) { return glGetUniformLocation(p, n); };
  auto meshUniforms = [&](GLuint p, Impl::Uniforms& u) {
    u = {U(p, "uModel"),       U(p, "uNormalMatrix"), U(p, "uViewProj"),    U(p, "uSkinned"),
         U(p, "uColour"),      U(p, "uAmbient"),      U(p, "uCamPos"),      U(p, "uDirCount"),
         U(p, "uDirToLight"),  U(p, "uDirColour"),    U(p, "uPointCount"),  U(p, "uPointPos"),
         U(p, "uPointColour"), U(p, "uPointRange"),   U(p, "uFogColour"),   U(p, "uFogDensity"),
         U(p, "uFacing"),      U(p, "uFlat"),         U(p, "uCasterCount"), U(p, "uCasters"),
         U(p, "uSaturation"),  U(p, "uRoom"),         U(p, "uRoomGlow"),    U(p, "uRoomCentre"),
         U(p, "uKeyDir"),      U(p, "uKeyColour"),    U(p, "uRimColour")};
    glUniformBlockBinding(p, glGetUniformBlockIndex(p, "Bones"), 0);
  };
  meshUniforms(r.meshProg, r.mu);
  meshUniforms(r.solidProg, r.ms);
  meshUniforms(r.surfaceProg, r.mf);
  GLuint p = r.spriteProg;
  r.su = {U(p, "uModel"), U(p, "uViewProj"), U(p, "uTex"), U(p, "uColour")};
  r.spriteGrow = U(p, "uGrow");
  r.spriteGlow = U(p, "uGlow");
  p = r.crystalProg;
  r.crystalColour = U(p, "uColour");
  r.crystalCamPos = U(p, "uCamPos");
  r.crystalCentre = U(p, "uCentre");
  r.crystalShape = U(p, "uShape");
  r.crystalFog = U(p, "uFogColour");
  r.crystalFacing = U(p, "uFacing");
  r.crystalViewProj = U(p, "uViewProj");
  r.crystalModel = U(p, "uModel");
  r.crystalNormal = U(p, "uNormalMatrix");
  r.crystalSkinned = U(p, "uSkinned");
  if (const GLuint block = glGetUniformBlockIndex(p, "Bones"); block != GL_INVALID_INDEX)
    glUniformBlockBinding(p, block, 0);
  r.skyInvViewProj = U(r.skyProg, "uInvViewProj");
  r.skyLook = U(r.skyProg, "uSky");
  r.skyRaw = U(r.skyProg, "uRaw");
  r.skyWashLoc = U(r.skyWashProg, "uWash");
  r.skyLayLookup = U(r.skyLayProg, "uLookup");
  r.starSkyViewProj = U(r.starProg, "uSkyViewProj");
  r.starLook = U(r.starProg, "uSky");
  r.starKept = U(r.starProg, "uKept");
  r.starCovered = U(r.starProg, "uCovered");
  r.starTarget = U(r.starProg, "uTarget");

  glGenVertexArrays(1, &r.emptyVao);
  const float quad[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};
  glGenVertexArrays(1, &r.quadVao);
  glBindVertexArray(r.quadVao);
  glGenBuffers(1, &r.quadVbo);
  glBindBuffer(GL_ARRAY_BUFFER, r.quadVbo);
  glBufferData(GL_ARRAY_BUFFER, sizeof(quad), quad, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
  glBindVertexArray(0);

  glGenBuffers(1, &r.boneUbo);
  glBindBuffer(GL_UNIFORM_BUFFER, r.boneUbo);
  glBufferData(GL_UNIFORM_BUFFER, kMaxBones * 16 * sizeof(float), nullptr, GL_DYNAMIC_DRAW);
  glBindBuffer(GL_UNIFORM_BUFFER, 0);

  GLint maxSamples = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
  auto fit = [&](int want) {
    return std::min(want, static_cast<int>(maxSamples)) >= 2 ? std::min(want, static_cast<int>(maxSamples))
                                                             : 0;
  };
  r.live.samples = fit(msaaSamples);
  r.live.scale = std::clamp(renderScale, 0.25f, 1.0f);
  r.live.pixelBudget = std::max(pixelBudget, 0L);
  r.skyCache.scale = 0.5f;
  r.skyCache.colourFormat = GL_RGBA16F;
  r.backdrop.scale = kBackdropScale;
  r.best.samples = fit(kBestSamples);
  r.best.scale = 1.0f;
  r.still.kept = true;
  r.still.smoothed = false;  // shown at its own size: smoothed straight into the window
  r.fine.kept = true;
  r.fine.smoothed = false;
  return true;
}

void Renderer::giveWayTo(const PictureArea& area) { impl_->giveWayTo = area; }

bool Renderer::smallScene() const { return impl_->live.pixelBudget > 0; }

void Renderer::forgetScene() {
  Impl& r = *impl_;
  for (auto& m : r.meshes) Impl::release(m);
  r.meshes.clear();
  // The nodes' places are found by their addresses, which a new App's nodes may reuse for others,
  // and the framing eases from the last view: both begin again.
  r.index.clear();
  r.framing = Framing{};
  r.skyShown = nullptr;
  r.washReady = false;
  r.stillReady = r.backdropReady = false;
  r.shownPoints.clear();
}

float Renderer::motion(const Scene& scene, double seconds, int width, int height) {
  Impl& r = *impl_;
  if (width <= 0 || height <= 0) return 0;
  r.computeWorld(scene);
  r.frameView(scene, width, height, seconds);
  r.trackedPoints(scene, width, height, r.nowPoints);
  if (r.nowPoints.size() != r.shownPoints.size()) return 1e9f;
  float most = 0;
  for (size_t i = 0; i < r.nowPoints.size(); ++i) {
    const float dx = r.nowPoints[i].x - r.shownPoints[i].x, dy = r.nowPoints[i].y - r.shownPoints[i].y;
    most = std::max(most, dx * dx + dy * dy);
  }
  return std::sqrt(most);
}

void Renderer::drawStill(const Scene& scene, double seconds, int width, int height, bool refresh) {
  stats_ = {};
  if (width <= 0 || height <= 0) return;
  Impl& r = *impl_;
  const int wasW = r.still.w, wasH = r.still.h;
  if (!r.still.ensure(width, height)) {
    draw(scene, seconds, width, height);  // the driver cannot keep it: the live picture
    return;
  }
  // A new size makes a new, empty picture.
  if (refresh || !r.stillReady || r.still.w != wasW || r.still.h != wasH) {
    r.computeWorld(scene);
    r.frameView(scene, width, height, seconds);
    r.keepShownPoints(scene, width, height);
    // The kept sky of the live picture's size, soft enough under the full-size scene.
    int lw = 0, lh = 0;
    r.live.sizeFor(width, height, lw, lh);
    r.cacheSky = r.live.pixelBudget > 0 && r.prepareSky(scene, seconds, lw, lh);
    r.beginTarget(r.still.fbo, r.still.w, r.still.h);
    r.scenePasses(scene, seconds, stats_, false, true);
    r.cacheSky = false;
    r.stillReady = true;
  }
  r.passPost(r.still, width, height);  // at the same size: its edges smoothed into the window
  r.backdropReady = false;
}

void Renderer::draw(const Scene& scene, double seconds, int width, int height, bool bestQuality) {
  stats_ = {};
  if (width <= 0 || height <= 0) return;
  Impl& r = *impl_;
  r.computeWorld(scene);
  r.frameView(scene, width, height, seconds);

  r.keepShownPoints(scene, width, height);
  r.stillReady = false;
  Target& target = bestQuality ? r.best : r.live;
  const bool offscreen = target.ensure(width, height);
  const int tw = offscreen ? target.w : width, th = offscreen ? target.h : height;
  const bool small = !bestQuality && offscreen && r.live.pixelBudget > 0;
  r.cacheSky = small && r.prepareSky(scene, seconds, tw, th);
  r.beginTarget(offscreen ? target.fbo : 0, tw, th);
  r.scenePasses(scene, seconds, stats_, small);
  if (offscreen) r.passPost(target, width, height);
  if (r.cacheSky) r.passStars(seconds, width, height, target.colourTex);  // where the small scene shows the sky
  if (small) r.finePasses(scene, seconds, width, height, stats_);
  r.cacheSky = false;
  r.backdropReady = false;  // the next page takes a fresh picture of the room
}

void Renderer::drawBackdrop(const Scene& scene, double seconds, int width, int height, bool refresh) {
  stats_ = {};
  if (width <= 0 || height <= 0) return;
  Impl& r = *impl_;
  if (!r.backdrop.ensure(width, height)) {
    draw(scene, seconds, width, height);  // the driver cannot draw offscreen: the room as it is
    return;
  }
  if (refresh || !r.backdropReady) {
    r.computeWorld(scene);
    r.frameView(scene, width, height, seconds);
    r.beginTarget(r.backdrop.fbo, r.backdrop.w, r.backdrop.h);
    r.scenePasses(scene, seconds, stats_);
    // Blurred once, into the second texture; every frame until the next refresh only shows it.
    glBindFramebuffer(GL_FRAMEBUFFER, r.backdrop.smoothFbo);
    glUseProgram(r.blurProg);
    glUniform2f(r.blurTexel, 1.0f / static_cast<float>(r.backdrop.w),
                1.0f / static_cast<float>(r.backdrop.h));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, r.backdrop.colourTex);
    glBindVertexArray(r.emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    r.backdropReady = true;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, width, height);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glUseProgram(r.copyProg);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, r.backdrop.smoothTex);
  glBindVertexArray(r.emptyVao);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindTexture(GL_TEXTURE_2D, 0);
  glBindVertexArray(0);
  glUseProgram(0);
}

}  // namespace cr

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
constexpr int kBestSamples = 8;
constexpr int kMaxCasters =
    4;  // figures casting a soft shadow on the ground  // multisampling of a screenshot's frame, where the driver has it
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
  Vector3 centre{};  // bounds in the mesh's own frame
  float radius = 0;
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

// The scene is drawn into an offscreen target, multisampled or smaller than the window, then
// resolved, or smoothed and scaled up, into the window's framebuffer.
struct Target {
  int samples = 0;
  float scale = 1.0f;
  GLuint fbo = 0, colourRb = 0, depthRb = 0, colourTex = 0;  // the scene (a texture when smoothed)
  GLuint smoothFbo = 0, smoothTex = 0;                       // the scene after its edges are smoothed
  int w = 0, h = 0;

  // Multisampling draws at the window's size; without it the scene may be drawn smaller.
  bool offscreen() const { return samples > 0 || scale < 1.0f; }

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

  static GLuint colourTexture(int w, int h) {
    GLuint t = 0;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D, t);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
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
    if (scale < 1.0f) {
      tw = std::max(1, static_cast<int>(std::lround(width * scale)));
      th = std::max(1, static_cast<int>(std::lround(height * scale)));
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
      colourTex = colourTexture(tw, th);
      glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colourTex, 0);
    }
    depthRb = renderbuffer(samples, GL_DEPTH_COMPONENT24, tw, th);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthRb);
    bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (ok && samples == 0) {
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
      glActiveTexture(GL_TEXTURE0);
      glBindFramebuffer(GL_FRAMEBUFFER, same ? 0 : smoothFbo);
      glViewport(0, 0, w, h);
      glUseProgram(smoothProg);
      glUniform2f(texelLoc, 1.0f / static_cast<float>(w), 1.0f / static_cast<float>(h));
      glBindTexture(GL_TEXTURE_2D, colourTex);
      glDrawArrays(GL_TRIANGLES, 0, 3);
      if (!same) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, width, height);
        glUseProgram(copyProg);
        glBindTexture(GL_TEXTURE_2D, smoothTex);
        glDrawArrays(GL_TRIANGLES, 0, 3);
      }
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
  GLuint meshProg = 0, spriteProg = 0, skyProg = 0;
  GLuint emptyVao = 0, quadVao = 0, quadVbo = 0, boneUbo = 0;
  std::vector<GpuMesh> meshes;

  // Where the scene is drawn: the live target, and the best one for a screenshot's frame.
  Target live, best;
  GLuint fxaaProg = 0, copyProg = 0;
  GLint fxaaTexel = -1;

  ~Impl() {
    for (auto& m : meshes) release(m);
    GLuint progs[] = {meshProg, spriteProg, skyProg, fxaaProg, copyProg};
    for (GLuint p : progs)
      if (p) glDeleteProgram(p);
    if (emptyVao) glDeleteVertexArrays(1, &emptyVao);
    if (quadVao) glDeleteVertexArrays(1, &quadVao);
    if (quadVbo) glDeleteBuffers(1, &quadVbo);
    if (boneUbo) glDeleteBuffers(1, &boneUbo);
    live.release();
    best.release();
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
        casters;
  } mu{};
  struct SpriteUniforms {
    GLint model, viewProj, tex, colour, camPos, fogColour, fogDensity;
  } su{};
  GLint skyInvViewProj = -1, skyLook = -1;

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

  int indexOf(const NodeData* n) const {
    auto it = index.find(n);
    return it == index.end() ? -1 : it->second;
  }
};

Renderer::Renderer() : impl_(std::make_unique<Impl>()) {}
Renderer::~Renderer() = default;

int Renderer::msaaSamples() const { return impl_->live.samples; }

bool Renderer::init(TextureCache& textures, int msaaSamples, float renderScale, std::string& error) {
  Impl& r = *impl_;
  r.textures = &textures;
  r.meshProg = gl::buildProgram(shaders::kMeshVertex, shaders::kMeshFragment, error);
  if (!r.meshProg) return false;
  r.spriteProg = gl::buildProgram(shaders::kSpriteVertex, shaders::kSpriteFragment, error);
  if (!r.spriteProg) return false;
  r.skyProg = gl::buildProgram(shaders::kFullScreenVertex, shaders::kSkyFragment, error);
  if (!r.skyProg) return false;
  r.fxaaProg = gl::buildProgram(shaders::kFullScreenVertex, shaders::kFxaaFragment, error);
  if (!r.fxaaProg) return false;
  r.fxaaTexel = glGetUniformLocation(r.fxaaProg, "uTexel");
  r.copyProg = gl::buildProgram(shaders::kFullScreenVertex, shaders::kCopyFragment, error);
  if (!r.copyProg) return false;
  for (GLuint prog : {r.fxaaProg, r.copyProg}) {
    glUseProgram(prog);
    glUniform1i(glGetUniformLocation(prog, "uScene"), 0);
  }
  glUseProgram(0);

  auto U = [](GLuint p, const char* n) { return glGetUniformLocation(p, n); };
  GLuint p = r.meshProg;
  r.mu = {U(p, "uModel"),       U(p, "uNormalMatrix"), U(p, "uViewProj"),    U(p, "uSkinned"),
          U(p, "uColour"),      U(p, "uAmbient"),      U(p, "uCamPos"),      U(p, "uDirCount"),
          U(p, "uDirToLight"),  U(p, "uDirColour"),    U(p, "uPointCount"),  U(p, "uPointPos"),
          U(p, "uPointColour"), U(p, "uPointRange"),   U(p, "uFogColour"),   U(p, "uFogDensity"),
          U(p, "uFacing"),      U(p, "uFlat"),         U(p, "uCasterCount"), U(p, "uCasters")};
  glUniformBlockBinding(p, glGetUniformBlockIndex(p, "Bones"), 0);
  p = r.spriteProg;
  r.su = {U(p, "uModel"),  U(p, "uViewProj"),  U(p, "uTex"),       U(p, "uColour"),
          U(p, "uCamPos"), U(p, "uFogColour"), U(p, "uFogDensity")};
  r.skyInvViewProj = U(r.skyProg, "uInvViewProj");
  r.skyLook = U(r.skyProg, "uSky");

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
  r.best.samples = fit(kBestSamples);
  r.best.scale = 1.0f;
  return true;
}

void Renderer::draw(const Scene& scene, double seconds, int width, int height, bool bestQuality) {
  stats_ = {};
  if (width <= 0 || height <= 0) return;
  Impl& r = *impl_;
  r.computeWorld(scene);
  const auto& nodes = scene.nodes();

  // ---- camera ----
  Node cam = scene.mainCamera;
  if (!cam.camera())
    for (const auto& n : nodes)
      if (n->camera) {
        cam = Node(n.get());
        break;
      }
  CameraData camData;
  Vector3 camPos{0, 1.2f, 4.0f};
  Quaternion camRot = Quaternion::euler(0, 180, 0);  // looking back at figures that face +z
  if (cam.camera()) {
    camData = *cam.camera();
    const int ci = r.indexOf(cam.data());
    camPos = ci >= 0 ? r.world[ci].transformPoint({}) : cam.position();
    camRot = cam.rotation().normalized();
  }
  const float aspect = static_cast<float>(width) / static_cast<float>(height);
  const float nearZ = std::max(camData.nearClip, 0.01f);
  const float farZ = std::max(camData.farClip, nearZ * 2.0f);
  const Lens lens = r.framing.update(scene, camPos, camRot, std::clamp(camData.fieldOfView, 5.0f, 150.0f),
                                     aspect, seconds);  // the figures framed whole, above the captions
  const Mat4 proj = gl::perspective(lens.fovY, aspect, nearZ, farZ, lens.shift);
  const Mat4 view = gl::viewMatrix(camPos, camRot);
  const Mat4 viewProj = proj * view;

  // ---- target ----
  Target& target = bestQuality ? r.best : r.live;
  const bool offscreen = target.ensure(width, height);
  int targetW = width, targetH = height;
  if (offscreen) targetW = target.w, targetH = target.h;
  glBindFramebuffer(GL_FRAMEBUFFER, offscreen ? target.fbo : 0);
  glViewport(0, 0, targetW, targetH);
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDisable(GL_CULL_FACE);

  // ---- sky ----
  const SkyLook sky = describeSky(scene.skyMaterial());
  const Colour fog = fogColour(sky);
  {
    const Mat4 rotOnly = gl::viewMatrix({}, camRot);
    const Mat4 inv = gl::inverse(proj * rotOnly);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glUseProgram(r.skyProg);
    glUniformMatrix4fv(r.skyInvViewProj, 1, GL_FALSE, inv.m);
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
        {sky.tint.r * 2.0f, sky.tint.g * 2.0f, sky.tint.b * 2.0f, 0},
    };
    glUniform4fv(r.skyLook, 14, look[0].data());
    glBindVertexArray(r.emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
  }

  // ---- lights ----
  float dirTo[kMaxDirLights * 3], dirCol[kMaxDirLights * 3];
  float ptPos[kMaxPointLights * 3], ptCol[kMaxPointLights * 3], ptRange[kMaxPointLights];
  int dirCount = 0, ptCount = 0;
  for (size_t i = 0; i < nodes.size(); ++i) {
    const LightData* l = nodes[i]->light.get();
    if (!l || !l->enabled || !r.active[i] || l->intensity <= 0) continue;
    const Colour c = l->colour * l->intensity;
    if (l->kind == LightKind::Directional) {
      if (dirCount == kMaxDirLights) continue;
      // A directional light shines along its node's forward axis.
      const Vector3 to = (-r.world[i].transformVector({0, 0, 1})).normalized();
      std::memcpy(dirTo + dirCount * 3, &to, sizeof(float) * 3);
      const float cc[3] = {c.r, c.g, c.b};
      std::memcpy(dirCol + dirCount * 3, cc, sizeof(cc));
      ++dirCount;
    } else {
      if (ptCount == kMaxPointLights || l->range <= 0) continue;
      const Vector3 at = r.world[i].transformPoint({});
      std::memcpy(ptPos + ptCount * 3, &at, sizeof(float) * 3);
      const float cc[3] = {c.r, c.g, c.b};
      std::memcpy(ptCol + ptCount * 3, cc, sizeof(cc));
      ptRange[ptCount] = l->range;
      ++ptCount;
    }
  }

  glUseProgram(r.meshProg);
  const Colour amb = scene.ambient();
  {
    const auto& u = r.mu;
    glUniformMatrix4fv(u.viewProj, 1, GL_FALSE, viewProj.m);
    glUniform3f(u.ambient, amb.r, amb.g, amb.b);
    glUniform3f(u.camPos, camPos.x, camPos.y, camPos.z);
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
  }

  // ---- collect what to draw ----
  struct Item {
    int node;
    GpuMesh* mesh;     // null for a sprite
    float depth;       // distance from the camera, for sorting
    int palette = -1;  // slot of its bone matrices in the frame's bone buffer
  };
  std::vector<Item> opaque, blended;
  const Frustum frustum(viewProj);
  for (size_t i = 0; i < nodes.size(); ++i) {
    const DrawableData* d = nodes[i]->drawable.get();
    if (!d || !d->visible || !r.active[i]) continue;
    const float scale = maxAbs(r.worldScale[i]);
    if (d->kind == MeshKind::Sprite) {
      if (!d->material.sprite || d->material.colour.a <= 0.0f) continue;
      const Vector3 at = r.world[i].transformPoint({});
      const Picture& pic = *d->material.sprite;
      const float wide = pic.height > 0 ? std::max(1.0f, static_cast<float>(pic.width) / pic.height) : 1.0f;
      if (!frustum.sees(at, 0.75f * wide * scale)) continue;
      blended.push_back({static_cast<int>(i), nullptr, (at - camPos).length()});
      continue;
    }
    if (d->kind != MeshKind::Mesh) continue;
    GpuMesh* g = r.gpuMesh(scene, d->mesh);
    if (!g) continue;
    // Bounds: a skinned mesh lies round its first bone, within its own size of it whatever the pose.
    Vector3 centre = r.world[i].transformPoint(g->centre);
    float radius = g->radius * scale;
    if (g->skinned && !d->bones.empty()) {
      const int bi = r.indexOf(d->bones.front());
      const MeshData& m = scene.meshes()[d->mesh];
      if (bi >= 0) {
        centre = r.world[bi].transformPoint({});
        radius =
            (g->radius + (g->centre - m.bindPositions.front()).length()) * maxAbs(r.worldScale[bi]) * 1.25f;
      }
    }
    if (!frustum.sees(centre, radius)) continue;
    if (d->material.colour.a >= 0.999f) {
      opaque.push_back({static_cast<int>(i), g, 0});
    } else if (d->material.colour.a > 0.0f) {
      blended.push_back({static_cast<int>(i), g, (centre - camPos).length()});
    }
  }
  std::sort(blended.begin(), blended.end(), [](const Item& a, const Item& b) { return a.depth > b.depth; });

  // Every skinned mesh's bone matrices, into one buffer filled once a frame: changing a buffer the
  // GPU has yet to read would make it wait.
  r.palettes.clear();
  int slots = 0;
  auto palette = [&](Item& it) {
    const DrawableData& d = *nodes[it.node]->drawable;
    if (!it.mesh->skinned || d.bones.empty()) return;
    const MeshData& m = scene.meshes()[d.mesh];
    const int count =
        std::min({static_cast<int>(d.bones.size()), static_cast<int>(m.bindPositions.size()), kMaxBones});
    it.palette = slots++;
    r.palettes.resize(static_cast<size_t>(slots) * kMaxBones * 16);
    float* out = r.palettes.data() + static_cast<size_t>(it.palette) * kMaxBones * 16;
    for (int b = 0; b < count; ++b) {
      const int bi = r.indexOf(d.bones[b]);
      const Quaternion bindRot =
          b < static_cast<int>(m.bindRotations.size()) ? m.bindRotations[b] : Quaternion{};
      const Mat4 now = bi >= 0 ? r.world[bi] : Mat4{};
      const Mat4 sm = now * gl::inverseRigid(m.bindPositions[b], bindRot.normalized());
      std::memcpy(out + b * 16, sm.m, sizeof(sm.m));
    }
  };
  for (Item& it : opaque) palette(it);
  for (Item& it : blended)
    if (it.mesh) palette(it);
  constexpr GLsizeiptr kPaletteBytes = kMaxBones * 16 * sizeof(float);
  if (slots) {
    glBindBuffer(GL_UNIFORM_BUFFER, r.boneUbo);
    glBufferData(GL_UNIFORM_BUFFER, static_cast<GLsizeiptr>(r.palettes.size() * sizeof(float)),
                 r.palettes.data(), GL_STREAM_DRAW);
  }

  // The figures' middles, for their soft shadows on the ground: the first bone of each skinned
  // mesh, once per skeleton.
  float casters[kMaxCasters * 3];
  int casterCount = 0;
  const NodeData* seen[kMaxCasters] = {};
  for (const Item& it : opaque) {
    const DrawableData& d = *nodes[it.node]->drawable;
    if (!it.mesh->skinned || d.bones.empty() || casterCount == kMaxCasters) continue;
    const NodeData* root = d.bones.front();
    if (std::find(seen, seen + casterCount, root) != seen + casterCount) continue;
    const int bi = r.indexOf(root);
    if (bi < 0) continue;
    const Vector3 at = r.world[bi].transformPoint({});
    seen[casterCount] = root;
    std::memcpy(casters + casterCount * 3, &at, sizeof(float) * 3);
    ++casterCount;
  }
  glUniform1i(r.mu.casterCount, casterCount);
  if (casterCount) glUniform3fv(r.mu.casters, casterCount, casters);

  auto drawMesh = [&](const Item& it, int facing) {
    const NodeData& n = *nodes[it.node];
    const DrawableData& d = *n.drawable;
    const auto& u = r.mu;
    const Colour c = d.material.colour;
    glUniform4f(u.colour, c.r, c.g, c.b, c.a);
    const bool skinnedDraw = it.mesh->skinned && !d.bones.empty() && it.palette >= 0;
    if (facing != 0 && it.mesh->winding != 0) {
      // The view mirrors z, so a face turned to the camera shows clockwise when its triangle winds
      // counter-clockwise about its normal; a mirroring scale turns that round once more.
      const Vector3 sc = r.worldScale[it.node];
      const bool mirrored = !skinnedDraw && sc.x * sc.y * sc.z < 0;
      const bool ccwTowards = (it.mesh->winding < 0) != mirrored;
      glEnable(GL_CULL_FACE);
      glFrontFace(ccwTowards ? GL_CCW : GL_CW);
      glCullFace(facing == 2 ? GL_BACK : GL_FRONT);
      glUniform1i(u.facing, 0);
    } else {
      glDisable(GL_CULL_FACE);
      glUniform1i(u.facing, facing);
    }
    glUniform1i(u.flat, it.mesh->smooth ? 0 : 1);
    glUniform1i(u.skinned, skinnedDraw ? 1 : 0);
    if (skinnedDraw && it.palette >= 0) {
      glBindBufferRange(GL_UNIFORM_BUFFER, 0, r.boneUbo, it.palette * kPaletteBytes, kPaletteBytes);
      ++stats_.skinned;
    } else {
      const Mat4& model = r.world[it.node];
      float nm[9];
      upper3x3(normalMatrixSource(model, r.worldScale[it.node]), nm);
      glUniformMatrix4fv(u.model, 1, GL_FALSE, model.m);
      glUniformMatrix3fv(u.normalMatrix, 1, GL_FALSE, nm);
    }
    glBindVertexArray(it.mesh->vao);
    glDrawElements(GL_TRIANGLES, it.mesh->indexCount, GL_UNSIGNED_INT, nullptr);
  };

  // ---- opaque ----
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  for (const Item& it : opaque) {
    drawMesh(it, it.mesh->closed ? 2 : 0);
    ++stats_.opaque;
  }

  // ---- translucent and sprites, far to near ----
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  glDepthFunc(GL_LEQUAL);
  // Translucent surfaces lying on an opaque one show on it steadily rather than flickering.
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(-1.0f, -1.0f);
  GLuint current = r.meshProg;
  for (const Item& it : blended) {
    const NodeData& n = *nodes[it.node];
    if (it.mesh) {
      if (current != r.meshProg) {
        glUseProgram(r.meshProg);
        current = r.meshProg;
      }
      // As in the common engines, a translucent surface shows the faces turned to the camera (a
      // shell made to be seen from inside carries inward faces of its own). A closed shape with the
      // camera inside it, which has none turned that way, shows its walls from inside instead.
      const float radius = it.mesh->radius * maxAbs(r.worldScale[it.node]);
      const bool inside = it.depth < radius;
      drawMesh(it, !it.mesh->twoSided && (inside || it.mesh->skinned) ? 0 : 2);
      ++stats_.translucent;
      continue;
    }
    glDisable(GL_CULL_FACE);  // sprites show from both sides
    if (current != r.spriteProg) {
      glUseProgram(r.spriteProg);
      current = r.spriteProg;
      const auto& u = r.su;
      glUniformMatrix4fv(u.viewProj, 1, GL_FALSE, viewProj.m);
      glUniform1i(u.tex, 0);
      glUniform3f(u.camPos, camPos.x, camPos.y, camPos.z);
      glUniform3f(u.fogColour, fog.r, fog.g, fog.b);
      glUniform1f(u.fogDensity, kFogDensity);
      glBindVertexArray(r.quadVao);
    }
    const DrawableData& d = *n.drawable;
    const GLuint tex = r.textures->get(d.material.sprite);
    if (!tex) continue;
    const Picture& pic = *d.material.sprite;
    const float aspect2 =
        pic.height > 0 ? static_cast<float>(pic.width) / static_cast<float>(pic.height) : 1.0f;
    Mat4 widen;
    widen.at(0, 0) = aspect2;
    const Mat4 model = r.world[it.node] * widen;
    glUniformMatrix4fv(r.su.model, 1, GL_FALSE, model.m);
    const Colour c = d.material.colour;
    glUniform4f(r.su.colour, c.r, c.g, c.b, c.a);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, tex);
    glBindVertexArray(r.quadVao);
    glDrawArrays(GL_TRIANGLES, 0, 6);
    ++stats_.sprites;
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDisable(GL_CULL_FACE);
  glFrontFace(GL_CCW);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_DEPTH_TEST);
  glBindVertexArray(0);
  glUseProgram(0);

  if (offscreen) target.present(width, height, r.fxaaProg, r.fxaaTexel, r.copyProg, r.emptyVao);
}

}  // namespace cr

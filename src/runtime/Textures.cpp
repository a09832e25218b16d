#include "runtime/Textures.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <iterator>

namespace cr {

MipLevel halveMip(const std::uint8_t* src, int w, int h) {
  MipLevel out;
  out.width = std::max(1, w / 2);
  out.height = std::max(1, h / 2);
  out.rgba.resize(static_cast<size_t>(out.width) * out.height * 4);
  for (int y = 0; y < out.height; ++y) {
    const int y0 = std::min(y * 2, h - 1), y1 = std::min(y * 2 + 1, h - 1);
    for (int x = 0; x < out.width; ++x) {
      const int x0 = std::min(x * 2, w - 1), x1 = std::min(x * 2 + 1, w - 1);
      const std::uint8_t* p[4] = {
          src + (static_cast<size_t>(y0) * w + x0) * 4, src + (static_cast<size_t>(y0) * w + x1) * 4,
          src + (static_cast<size_t>(y1) * w + x0) * 4, src + (static_cast<size_t>(y1) * w + x1) * 4};
      unsigned a = 0, r = 0, g = 0, b = 0, plainR = 0, plainG = 0, plainB = 0;
      for (const std::uint8_t* q : p) {
        a += q[3];
        r += q[0] * q[3];
        g += q[1] * q[3];
        b += q[2] * q[3];
        plainR += q[0];
        plainG += q[1];
        plainB += q[2];
      }
      std::uint8_t* o = &out.rgba[(static_cast<size_t>(y) * out.width + x) * 4];
      if (a > 0) {
        o[0] = static_cast<std::uint8_t>((r + a / 2) / a);
        o[1] = static_cast<std::uint8_t>((g + a / 2) / a);
        o[2] = static_cast<std::uint8_t>((b + a / 2) / a);
      } else {  // wholly transparent: keep the plain mean, which is never seen
        o[0] = static_cast<std::uint8_t>((plainR + 2) / 4);
        o[1] = static_cast<std::uint8_t>((plainG + 2) / 4);
        o[2] = static_cast<std::uint8_t>((plainB + 2) / 4);
      }
      o[3] = static_cast<std::uint8_t>((a + 2) / 4);
    }
  }
  return out;
}

namespace {
// A texture is only let go after this many frames unused (seconds at the usual rate), so a
// picture that flickers in and out of view is not uploaded again and again.
constexpr std::uint64_t kMinIdleFrames = 300;
// And one unused for a minute goes whatever the budget, so the memory held follows what the
// session shows now rather than everything it has shown.
constexpr std::uint64_t kMaxIdleFrames = 3600;

// The chain is made here rather than by the driver: a software renderer builds mipmaps by drawing
// with shaders it must first compile, which cost a tenth of a second on the first picture.
GLuint upload(const std::uint8_t* rgba, int w, int h, size_t& bytes) {
  GLuint t = 0;
  glGenTextures(1, &t);
  glBindTexture(GL_TEXTURE_2D, t);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  bytes = static_cast<size_t>(w) * h * 4;
  int level = 0;
  MipLevel cur;
  const std::uint8_t* from = rgba;
  while (w > 1 || h > 1) {
    MipLevel next = halveMip(from, w, h);
    w = next.width;
    h = next.height;
    glTexImage2D(GL_TEXTURE_2D, ++level, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, next.rgba.data());
    bytes += next.rgba.size();
    cur = std::move(next);
    from = cur.rgba.data();
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, 0);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, level);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  return t;
}
}  // namespace

TextureCache::~TextureCache() { clear(); }

unsigned TextureCache::get(const Sprite& s) {
  if (!s) return 0;
  auto it = entries_.find(s.get());
  if (it != entries_.end()) {
    it->second.lastFrame = frame_;
    return it->second.tex;
  }
  Entry e;
  e.keep = s;
  e.lastFrame = frame_;
  const size_t need = static_cast<size_t>(s->width) * static_cast<size_t>(s->height) * 4;
  if (s->width > 0 && s->height > 0 && s->pixels().size() >= need) {
    e.tex = upload(s->pixels().data(), s->width, s->height, e.bytes);
    s->release();  // the card holds them now; a picture from a file decodes again if needed
  }
  bytes_ += e.bytes;
  const unsigned tex = e.tex;
  entries_.emplace(s.get(), std::move(e));
  return tex;
}

void TextureCache::endFrame() {
  auto drop = [this](auto it) {
    const GLuint t = it->second.tex;
    if (t) glDeleteTextures(1, &t);
    bytes_ -= it->second.bytes;
    return entries_.erase(it);
  };
  for (auto it = entries_.begin(); it != entries_.end();)
    it = it->second.lastFrame + kMaxIdleFrames < frame_ ? drop(it) : std::next(it);
  while (bytes_ > budget_) {
    auto oldest = entries_.end();
    for (auto it = entries_.begin(); it != entries_.end(); ++it)
      if (it->second.lastFrame + kMinIdleFrames < frame_ &&
          (oldest == entries_.end() || it->second.lastFrame < oldest->second.lastFrame))
        oldest = it;
    if (oldest == entries_.end()) break;  // everything over budget is on screen
    drop(oldest);
  }
  ++frame_;
}

void TextureCache::clear() {
  for (auto& [k, e] : entries_) {
    const GLuint t = e.tex;
    if (t) glDeleteTextures(1, &t);
  }
  entries_.clear();
  bytes_ = 0;
}

}  // namespace cr

#include "runtime/Textures.h"

#include <epoxy/gl.h>

namespace cr {

namespace {
GLuint upload(const unsigned char* rgba, int w, int h, bool mipmaps) {
  GLuint t = 0;
  glGenTextures(1, &t);
  glBindTexture(GL_TEXTURE_2D, t);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  if (mipmaps) {
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  } else {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  }
  return t;
}
}  // namespace

TextureCache::~TextureCache() { clear(); }

unsigned TextureCache::get(const Sprite& s) {
  if (!s) return 0;
  auto it = entries_.find(s.get());
  if (it != entries_.end()) return it->second.tex;
  GLuint tex = 0;
  const size_t need = static_cast<size_t>(s->width) * static_cast<size_t>(s->height) * 4;
  if (s->width > 0 && s->height > 0 && s->pixels().size() >= need) {
    tex = upload(s->pixels().data(), s->width, s->height, true);
    s->release();  // the card holds them now; a picture from a file decodes again if needed
  }
  entries_.emplace(s.get(), Entry{s, tex});
  return tex;
}

void TextureCache::clear() {
  for (auto& [k, e] : entries_) {
    const GLuint t = e.tex;
    if (t) glDeleteTextures(1, &t);
  }
  entries_.clear();
}

}  // namespace cr

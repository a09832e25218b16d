// GL textures of the scene's pictures, made once per picture and kept while the picture lives.
// The renderer's sprites and the UI's images share them.
#pragma once

#include <unordered_map>

#include "platform/Resources.h"

namespace cr {

class TextureCache {
 public:
  TextureCache() = default;
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;
  ~TextureCache();

  // The GL texture name of `s` (uploaded with mipmaps on first use); 0 for an empty or damaged
  // picture. Needs the GL context current.
  unsigned get(const Sprite& s);
  void clear();

 private:
  struct Entry {
    Sprite keep;  // keeps the pointer we key on from being reused by another picture
    unsigned tex = 0;
  };
  std::unordered_map<const Picture*, Entry> entries_;
};

}  // namespace cr

// GL textures of the scene's pictures, shared by the renderer's sprites and the UI's images.
//
// A texture is made on a picture's first use and kept while it is in use. Those that have not been
// drawn for a while go once the cache holds more than its budget, so a long session that passes
// through every centre's pictures holds only the ones it is showing; a picture that comes back is
// uploaded again (and a picture from a file decoded again).
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/Resources.h"

namespace cr {

// One level of a mip chain, RGBA, top row first.
struct MipLevel {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;
};

// The next smaller level of `src` (w x h RGBA): each pixel the mean of up to four, the colours
// weighted by their alpha so transparent surroundings do not darken a picture's edges.
MipLevel halveMip(const std::uint8_t* src, int w, int h);

class TextureCache {
 public:
  // Three large panel pictures with their mip chains, or a centre's glyphs, crystal and symbol
  // twice over: what is on screen, and what was a moment ago.
  static constexpr size_t kDefaultBudgetBytes = kTextureBudgetBytes;

  explicit TextureCache(size_t budgetBytes = kDefaultBudgetBytes) : budget_(budgetBytes) {}
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;
  ~TextureCache();

  // The GL texture name of `s`, uploaded with its mip chain on first use; 0 for an empty or
  // damaged picture. Needs the GL context current. A name is good until the next endFrame().
  unsigned get(const Sprite& s);
  // After a frame is drawn: textures unused for a minute go; and while the cache is over its
  // budget, those unused for the longest (none that was used in the last few seconds).
  void endFrame();
  void clear();

  size_t bytes() const { return bytes_; }
  size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    Sprite keep;  // keeps the pointer we key on from being reused by another picture
    unsigned tex = 0;
    size_t bytes = 0;
    std::uint64_t lastFrame = 0;
  };
  std::unordered_map<const Picture*, Entry> entries_;
  size_t budget_;
  size_t bytes_ = 0;
  std::uint64_t frame_ = 1;
};

}  // namespace cr

/*
 * Turns UTF-8 text into FreeType glyphs, to measure it, break it into lines, blend it onto a
 * canvas or hand one character back as a grid of coverage. The methods share one face whose pixel
 * size and glyph slot change with each use, so they set the size before they read from it, and a
 * Font must not be used by two threads at once. Measuring and drawing step through the characters
 * with the same kerning and advances, which is what lets callers centre text by its measured
 * width.
 */
#include "Text.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <stdexcept>

namespace cr::pictures {

struct Font::Impl {
  FT_Library library = nullptr;
  FT_Face face = nullptr;

  // A width of 0 tells FreeType to use the height for both. The method can be const because it
  // changes the face behind the pointer, not the pointer.
  void size(int pixelSize) const { FT_Set_Pixel_Sizes(face, 0, FT_UInt(pixelSize)); }
  // Index 0 stands for no previous glyph, or one the font lacks, and gets no kerning. FreeType
  // counts in 64ths of a pixel here, so -64 means one pixel closer.
  float kerning(FT_UInt left, FT_UInt right) const {
    if (!left || !FT_HAS_KERNING(face)) return 0;
    FT_Vector k;
    FT_Get_Kerning(face, left, right, FT_KERNING_DEFAULT, &k);
    return float(k.x) / 64.0f;
  }
};

// The lead byte gives the number of bytes to follow, and each of those adds six bits. For "·",
// bytes C2 B7, the lead leaves 2 and one byte to come: 2 << 6 | 0x37 = 0xB7. The input is expected
// to be valid UTF-8.
std::u32string decodeUtf8(const std::string& text) {
  std::u32string out;
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : 3;
    char32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1f) : extra == 2 ? (c & 0x0f) : (c & 0x07);
    ++i;
    for (; extra > 0 && i < text.size(); --extra, ++i)
      cp = (cp << 6) | (static_cast<unsigned char>(text[i]) & 0x3f);
    out.push_back(cp);
  }
  return out;
}

Font::Font(const std::string& path) : impl_(std::make_unique<Impl>()) {
  if (FT_Init_FreeType(&impl_->library) || FT_New_Face(impl_->library, path.c_str(), 0, &impl_->face))
    throw std::runtime_error("cannot load font " + path);
}

// The face belongs to the library, so it has to go first.
Font::~Font() {
  if (impl_->face) FT_Done_Face(impl_->face);
  if (impl_->library) FT_Done_FreeType(impl_->library);
}

float Font::width(const std::string& text, int pixelSize) const {
  impl_->size(pixelSize);
  float w = 0;
  FT_UInt previous = 0;
  for (char32_t c : decodeUtf8(text)) {
    const FT_UInt index = FT_Get_Char_Index(impl_->face, c);
    w += impl_->kerning(previous, index);
    // FreeType returns zero on success. A glyph that fails to load adds no advance, just as in
    // draw.
    if (!FT_Load_Glyph(impl_->face, index, FT_LOAD_DEFAULT))
      w += float(impl_->face->glyph->advance.x) / 64.0f;
    previous = index;
  }
  return w;
}

float Font::ascender(int pixelSize) const {
  impl_->size(pixelSize);
  return float(impl_->face->size->metrics.ascender) / 64.0f;
}

float Font::lineHeight(int pixelSize) const {
  impl_->size(pixelSize);
  return float(impl_->face->size->metrics.height) / 64.0f;
}

void Font::draw(Canvas& canvas, const std::string& text, float x, float baselineY, int pixelSize,
                Rgba colour) const {
  impl_->size(pixelSize);
  float pen = x;
  FT_UInt previous = 0;
  for (char32_t c : decodeUtf8(text)) {
    const FT_UInt index = FT_Get_Char_Index(impl_->face, c);
    pen += impl_->kerning(previous, index);
    previous = index;
    if (FT_Load_Glyph(impl_->face, index, FT_LOAD_RENDER)) continue;
    const FT_GlyphSlot g = impl_->face->glyph;
    // The pen keeps its fraction and only the glyph's position is rounded, so rounding errors do
    // not add up along the line.
    const int left = int(std::lround(pen)) + g->bitmap_left;
    // bitmap_top counts upward from the baseline while canvas rows count downward: baseline 206
    // and bitmap_top 28 put the first row at 178.
    const int top = int(std::lround(baselineY)) - g->bitmap_top;
    for (unsigned row = 0; row < g->bitmap.rows; ++row)
      for (unsigned col = 0; col < g->bitmap.width; ++col) {
        const unsigned char v = g->bitmap.buffer[row * unsigned(g->bitmap.pitch) + col];
        if (v) canvas.blend(left + int(col), top + int(row), colour, float(v) / 255.0f);
      }
    pen += float(g->advance.x) / 64.0f;
  }
}

// Fills each line with as many words as fit. A single word wider than maxWidth is not split but
// gets a line of its own, and empty text gives no lines.
std::vector<std::string> Font::wrap(const std::string& text, int pixelSize, float maxWidth) const {
  std::vector<std::string> lines;
  std::string current;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    const std::string word = text.substr(start, end - start);
    const std::string candidate = current.empty() ? word : current + " " + word;
    if (!current.empty() && width(candidate, pixelSize) > maxWidth) {
      lines.push_back(current);
      current = word;
    } else {
      current = candidate;
    }
    start = end + 1;
  }
  if (!current.empty()) lines.push_back(current);
  return lines;
}

// The mask covers just the character's ink, without the space around it, so a caller can centre on
// what is visible. The pixels are copied because the next glyph loaded overwrites FreeType's
// bitmap, and its rows, `pitch` bytes apart, are packed to exactly `width` values.
Font::Mask Font::characterMask(char32_t c, int pixelSize) const {
  impl_->size(pixelSize);
  Mask mask;
  if (FT_Load_Char(impl_->face, c, FT_LOAD_RENDER)) return mask;
  const FT_Bitmap& b = impl_->face->glyph->bitmap;
  mask.width = int(b.width);
  mask.height = int(b.rows);
  mask.coverage.resize(std::size_t(mask.width) * mask.height);
  for (int row = 0; row < mask.height; ++row)
    for (int col = 0; col < mask.width; ++col)
      mask.coverage[std::size_t(row) * mask.width + col] = float(b.buffer[row * b.pitch + col]) / 255.0f;
  return mask;
}

}  // namespace cr::pictures

// Text set in the distribution's Lato fonts through FreeType, drawn onto a Canvas.
#pragma once

#include "Canvas.h"

#include <memory>
#include <string>
#include <vector>

namespace cr::pictures {

class Font {
 public:
  // Throws std::runtime_error when the font file cannot be loaded.
  explicit Font(const std::string& path);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  // Advance width of a line of UTF-8 text at a pixel size.
  float width(const std::string& text, int pixelSize) const;
  float ascender(int pixelSize) const;
  float lineHeight(int pixelSize) const;

  // Draws a line with its baseline at `baselineY`, starting at `x`.
  void draw(Canvas& canvas, const std::string& text, float x, float baselineY, int pixelSize,
            Rgba colour) const;

  // Breaks text into lines no wider than `maxWidth`, at spaces.
  std::vector<std::string> wrap(const std::string& text, int pixelSize, float maxWidth) const;

  // Renders one character as a coverage mask (rows of `width` values, 0..1), its ink box only.
  struct Mask {
    int width = 0, height = 0;
    std::vector<float> coverage;
  };
  Mask characterMask(char32_t c, int pixelSize) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

std::u32string decodeUtf8(const std::string& text);

}  // namespace cr::pictures

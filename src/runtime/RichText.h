// Texts with <b> and <i> markup: parsed into styled runs, then wrapped into lines for a box. Pure
// code: the width of a piece of text comes from a measuring function, so it is tested without fonts.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"

namespace cr {

enum FontStyle : int { kRegular = 0, kBold = 1, kItalic = 2, kBoldItalic = 3 };

struct TextRun {
  std::string text;
  int style = kRegular;
};

// Splits `markup` into runs. <b>...</b> and <i>...</i> nest in any order (case does not matter);
// a closing tag without its opening one is dropped; anything else in angle brackets is kept as text.
std::vector<TextRun> parseMarkup(std::string_view markup);

struct LinePiece {
  std::string text;
  int style = kRegular;
  float x = 0;  // from the line's left edge
  float width = 0;
};

struct TextLine {
  std::vector<LinePiece> pieces;
  float width = 0;
};

using MeasureFn = std::function<float(std::string_view text, int style)>;

// Wraps the runs into lines no wider than `maxWidth` (breaking between words; a word wider than
// the box stands on a line of its own), with a line break at every newline.
std::vector<TextLine> wrapText(const std::vector<TextRun>& runs, float maxWidth, const MeasureFn& measure);

// ---- letters on a band ----

// How a text with a band behind it is drawn, so it reads on whatever lies behind (any sky, the
// cover): light letters on the dark band they come with, under one soft shadow; dark letters (the
// narration may set them) on a light band of the same opacity, with no shadow. Either way the
// letters stand at least 4.5 : 1 against the band over black or white.
struct BandLook {
  Colour band;
  bool shadow = false;
};
BandLook bandLook(Colour ink, Colour band);

// The shadow drawn under light letters: one soft copy, a little below and to the right.
constexpr Colour kSoftShadow{0, 0, 0, 0.5f};

}  // namespace cr

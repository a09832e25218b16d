// Texts with <b> and <i> markup: parsed into styled runs, then wrapped into lines for a box. Pure
// code: the width of a piece of text comes from a measuring function, so it is tested without fonts.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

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

}  // namespace cr

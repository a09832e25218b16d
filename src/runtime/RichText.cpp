/*
 * Turns marked-up text into styled runs, wraps such runs into measured lines, and picks the band
 * drawn behind letters. The wrapper gathers characters into words and places each one only when
 * whitespace, a newline or the end of the text completes it. Parsing and wrapping keep their state
 * in locals, so calls do not affect each other.
 */
#include "runtime/RichText.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace cr {

namespace {

// Only `s` is lowered, so `tag` must be given in lower case.
bool tagIs(std::string_view s, std::string_view tag) {
  if (s.size() != tag.size()) return false;
  for (size_t i = 0; i < s.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s[i])) != tag[i]) return false;
  return true;
}

// A word can change style midway: "a<b>b</b>" is one word of two fragments, never broken between
// them.
struct Fragment {
  std::string text;
  int style;
};

}  // namespace

std::vector<TextRun> parseMarkup(std::string_view s) {
  std::vector<TextRun> runs;
  // Depths, not flags: in "<b><b>x</b>y</b>" the y is still bold.
  int bold = 0, italic = 0;
  std::string cur;
  int curStyle = kRegular;
  auto style = [&] { return (bold > 0 ? kBold : 0) | (italic > 0 ? kItalic : 0); };
  auto flush = [&] {
    if (!cur.empty()) runs.push_back({cur, curStyle});
    cur.clear();
  };
  for (size_t i = 0; i < s.size();) {
    if (s[i] == '<') {
      const size_t close = s.find('>', i);
      if (close != std::string_view::npos) {
        std::string_view tag = s.substr(i + 1, close - i - 1);
        int* counter = nullptr;
        bool opening = true;
        if (tagIs(tag, "b"))
          counter = &bold;
        else if (tagIs(tag, "i"))
          counter = &italic;
        else if (tagIs(tag, "/b"))
          counter = &bold, opening = false;
        else if (tagIs(tag, "/i"))
          counter = &italic, opening = false;
        if (counter) {
          if (opening)
            ++*counter;
          else if (*counter > 0)
            --*counter;
          i = close + 1;
          continue;
        }
      }
    }
    // Checked only when a character is kept, so "a<b></b>c" stays one run, "ac".
    if (style() != curStyle) {
      flush();
      curStyle = style();
    }
    cur.push_back(s[i]);
    ++i;
  }
  flush();
  return runs;
}

std::vector<TextLine> wrapText(const std::vector<TextRun>& runs, float maxWidth, const MeasureFn& measure) {
  std::vector<TextLine> lines(1);
  std::vector<Fragment> word;  // the word being gathered: fragments of one or more styles
  int spaceStyle = -1;         // style of the space waiting before the next word; -1 none

  auto append = [&](TextLine& line, const std::string& text, int st) {
    if (!line.pieces.empty() && line.pieces.back().style == st) {
      LinePiece& last = line.pieces.back();
      last.text += text;
      // Measured whole again, since the width of joined text need not be the sum of its parts.
      last.width = measure(last.text, st);
    } else {
      LinePiece p;
      p.text = text;
      p.style = st;
      p.x = line.width;
      p.width = measure(text, st);
      line.pieces.push_back(std::move(p));
    }
    line.width = line.pieces.back().x + line.pieces.back().width;
  };

  auto placeWord = [&] {
    if (word.empty()) return;
    float w = 0;
    for (auto& f : word) w += measure(f.text, f.style);
    TextLine* line = &lines.back();
    if (!line->pieces.empty() && spaceStyle >= 0) {
      const float space = measure(" ", spaceStyle);
      // With maxWidth 10, a line of 6 and a space of 1, a word of 3 fits exactly; one of 4 starts
      // a new line and the space is dropped.
      if (line->width + space + w > maxWidth) {
        lines.emplace_back();
        line = &lines.back();
      } else {
        append(*line, " ", spaceStyle);
      }
    }
    for (auto& f : word) append(*line, f.text, f.style);
    word.clear();
    spaceStyle = -1;
  };

  for (const TextRun& run : runs) {
    for (char ch : run.text) {
      if (ch == '\n') {
        placeWord();
        lines.emplace_back();
        spaceStyle = -1;
      } else if (ch == ' ' || ch == '\t' || ch == '\r') {
        placeWord();
        // Set after placeWord, which clears it. Repeated spaces collapse to one, and those at a
        // line's start vanish.
        if (!lines.back().pieces.empty()) spaceStyle = run.style;
      } else {
        if (word.empty() || word.back().style != run.style) word.push_back({std::string(), run.style});
        word.back().text.push_back(ch);
      }
    }
  }
  placeWord();
  return lines;
}

BandLook bandLook(Colour ink, Colour band) {
  // The least opacity that keeps 4.5 : 1 over white (dark band) or black (light band), with a margin.
  constexpr float kLeastBand = 0.72f;
  // An opacity of 0.5 is raised to 0.72; 0.9 stays.
  const float alpha = std::max(band.a, kLeastBand);
  // Dark ink keeps only the band's opacity, not its colour.
  if (relativeLuminance(ink) < 0.18f) return {{0.96f, 0.95f, 0.92f, alpha}, false};
  return {{band.r, band.g, band.b, alpha}, true};
}

}  // namespace cr

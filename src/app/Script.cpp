/*
 * Checks timed input lines and plays them against the platform. One grammar, parseLine, serves
 * both parseScript, for a text in memory, and ScriptReader::next, for a file; each carries the
 * line number and the last good time from line to line and stops at the first bad one.
 * ScriptPlayer::apply takes the lines that are due from peek, has act carry them out and traces
 * the outcome. Numbers stay as text in a ScriptLine and act converts them again without reporting
 * errors, so a line has to pass parseLine before it is played.
 */
#include "app/Script.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/Printable.h"
#include "platform/Resources.h"

namespace cr {

namespace {
// The whole word must be a number: "5s" leaves end on the "s" and fails. An empty word is refused
// first, because strtod would leave end on the closing null and it would pass for 0. The finite
// test turns away "inf" and "nan", which strtod accepts.
bool toDouble(const std::string& s, double& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  errno = 0;
  out = std::strtod(s.c_str(), &end);
  return errno == 0 && *end == '\0' && std::isfinite(out);
}
bool toInt(const std::string& s, long long& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  errno = 0;
  // Base 10 is fixed, so "0x10" stops at the "x" and is refused. A value beyond long long sets
  // errno, which is why errno is cleared beforehand.
  out = std::strtoll(s.c_str(), &end, 10);
  return errno == 0 && *end == '\0';
}
}  // namespace

namespace {

enum class LineKind { Blank, Line, Bad };

// One line of a script: a blank or comment line, a good line (in `l`), or a bad one (the reason in
// `error`). `last` is the time of the line before, moved on by a good line.
LineKind parseLine(std::string_view text, int no, double& last, ScriptLine& l, std::string& error) {
  // The cut comes before the split into words, so a "#" starts a comment even inside a word, and a
  // name holding one cannot be written in a script.
  if (auto hash = text.find('#'); hash != std::string_view::npos) text = text.substr(0, hash);
  std::vector<std::string> w;
  for (std::size_t i = 0; i < text.size();) {
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    std::size_t j = i;
    while (j < text.size() && !std::isspace(static_cast<unsigned char>(text[j]))) ++j;
    // At trailing blanks i has reached the end and j equals i; without this test an empty word
    // would be added and the argument count would be wrong.
    if (j > i) w.emplace_back(text.substr(i, j - i));
    i = j;
  }
  if (w.empty()) return LineKind::Blank;
  auto fail = [&](const std::string& msg) {
    error = msg;
    return LineKind::Bad;
  };
  l = ScriptLine{};
  l.lineNo = no;
  // The time is tested before the verb, so a line with both wrong is reported for its time. Equal
  // times pass the next test: several lines may share one moment and play in their written order.
  if (!toDouble(w[0], l.at) || l.at < 0) return fail(quotedValue(w[0]) + " is not a time in seconds");
  if (l.at < last) return fail("time " + quotedValue(w[0]) + " is earlier than the line before");
  if (w.size() < 2) return fail("a verb must follow the time");
  l.verb = w[1];
  // Words after the time and the verb. The test above guarantees at least two words, so this
  // cannot wrap below zero.
  const size_t args = w.size() - 2;
  auto need = [&](size_t n, const char* form) {
    if (args == n) return true;
    error = quotedValue(l.verb) + " takes " + form;
    return false;
  };
  if (l.verb == "press") {
    if (!need(1, "a node name")) return LineKind::Bad;
    l.target = w[2];
  } else if (l.verb == "select") {
    if (!need(2, "a node name and an option index")) return LineKind::Bad;
    long long idx;
    // A whole number is enough here, even a negative one: how many options the dropdown has is
    // known when the line is played, and act checks the range then.
    if (!toInt(w[3], idx)) return fail(quotedValue(w[3]) + " is not an option index");
    l.target = w[2];
    l.value = w[3];
  } else if (l.verb == "toggle") {
    if (!need(2, "a node name and on or off")) return LineKind::Bad;
    if (w[3] != "on" && w[3] != "off") return fail("'toggle' takes on or off, not " + quotedValue(w[3]));
    l.target = w[2];
    l.value = w[3];
  } else if (l.verb == "click") {
    if (!need(2, "a point X Y of the 1920 x 1080 layout")) return LineKind::Bad;
    double x, y;
    if (!toDouble(w[2], x) || !toDouble(w[3], y))
      return fail(quotedValue(w[2] + " " + w[3]) + " is not a point X Y in reference pixels");
    // The two words are joined with exactly one blank, whatever stood between them in the script;
    // act looks for that blank to find where Y starts.
    l.value = w[2] + " " + w[3];
  } else if (l.verb == "key") {
    if (!need(1, "a key name")) return LineKind::Bad;
    UiKey k;
    if (!parseUiKey(w[2], k))
      return fail("'key' takes one of " + std::string(uiKeyNames()) + ", not " + quotedValue(w[2]));
    l.target = w[2];
  } else if (l.verb == "axis") {
    if (!need(2, "Horizontal or Vertical and a value")) return LineKind::Bad;
    if (w[2] != "Horizontal" && w[2] != "Vertical")
      return fail("'axis' takes Horizontal or Vertical, not " + quotedValue(w[2]));
    double v;
    if (!toDouble(w[3], v) || v < -1 || v > 1)
      return fail("axis value " + quotedValue(w[3]) + " is not a number from -1 to 1");
    l.target = w[2];
    l.value = w[3];
  } else if (l.verb == "quit") {
    if (!need(0, "nothing")) return LineKind::Bad;
  } else {
    return fail("unknown verb " + quotedValue(l.verb) + " (press, click, select, toggle, key, axis, quit)");
  }
  // The time moves on just for a line that passed in full, ready for the order test of the next
  // one.
  last = l.at;
  return LineKind::Line;
}

std::string whereInScript(const std::string& fileName, int no) {
  return printable(fileName, 200) + ":" + std::to_string(no) + ": ";
}

}  // namespace

ScriptParse parseScript(const std::string& text, const std::string& fileName) {
  ScriptParse r;
  int no = 0;
  double last = 0;
  std::string error;
  // A newline at the very end starts no further line: for "a\n" at becomes 2, the size of the
  // text, and the loop ends.
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    ScriptLine l;
    switch (parseLine(std::string_view(text).substr(at, end - at), ++no, last, l, error)) {
      case LineKind::Blank:
        break;
      case LineKind::Line:
        r.lines.push_back(std::move(l));
        break;
      case LineKind::Bad:
        r.error = whereInScript(fileName, no) + error;
        // A script is taken whole or not at all, so the good lines before the bad one are dropped
        // too.
        r.lines.clear();
        return r;
    }
    at = end + 1;
  }
  return r;
}

ScriptReader::~ScriptReader() {
  if (file_) std::fclose(file_);
}

bool ScriptReader::open(const std::string& path, std::string& error) {
  const std::string what = "script file " + quotedValue(path);
  // Only a regular file, opened without blocking: a folder, a FIFO or a device holds no script.
  std::string why;
  const int fd = openRegularFile(path, why);
  if (fd < 0) {
    error = what + (why.find("not a regular file") != std::string::npos ? " is " + why : " cannot be read");
    return false;
  }
  // From here the stream owns the descriptor and the destructor closes both; when fdopen fails the
  // descriptor is still ours to close.
  file_ = ::fdopen(fd, "rb");
  if (!file_) {
    ::close(fd);
    error = what + " cannot be read";
    return false;
  }
  path_ = path;
  return true;
}

bool ScriptReader::next(ScriptLine& out) {
  // An error stays: once a line was bad, later calls return false without reading on past it.
  if (!file_ || !error_.empty()) return false;
  for (;;) {
    // A line is read into a buffer of bounded size: a longer one is an error, not more memory.
    line_.clear();
    int c = 0;
    while ((c = std::fgetc(file_)) != EOF && c != '\n') {
      // Tested before the byte is added, so a line of exactly 4096 bytes passes and the next byte
      // is the error. The number is no_ + 1 because no_ is raised later, when the line is parsed.
      if (line_.size() == kMaxScriptLineBytes) {
        error_ = whereInScript(path_, no_ + 1) + "the line is longer than " +
                 std::to_string(kMaxScriptLineBytes) + " characters";
        return false;
      }
      line_ += static_cast<char>(c);
    }
    // A last line without a newline still counts: it is parsed now, and the following call finds
    // the end with nothing read.
    if (c == EOF && line_.empty()) {
      if (std::ferror(file_)) error_ = whereInScript(path_, no_ + 1) + "the file cannot be read";
      return false;
    }
    std::string why;
    switch (parseLine(line_, ++no_, last_, out, why)) {
      case LineKind::Blank:
        continue;
      case LineKind::Line:
        return true;
      case LineKind::Bad:
        error_ = whereInScript(path_, no_) + why;
        return false;
    }
  }
}

ScriptParse loadScript(const std::string& path) {
  ScriptParse r;
  ScriptReader reader;
  if (!reader.open(path, r.error)) return r;
  // parseLine resets the line it fills, so l may be moved from and used again.
  for (ScriptLine l; reader.next(l);) r.lines.push_back(std::move(l));
  r.error = reader.error();
  if (!r.error.empty()) r.lines.clear();
  return r;
}

std::string checkScript(const std::string& path) {
  ScriptReader reader;
  std::string error;
  if (!reader.open(path, error)) return error;
  for (ScriptLine l; reader.next(l);) {}
  return reader.error();
}

// False means the line had no effect, which apply traces as ignored. Key, click, axis and quit
// need no node and are dealt with before the lookup by name.
bool ScriptPlayer::act(Platform& p, const ScriptLine& l, Node* reached) {
  if (l.verb == "key") {
    UiKey k;
    return parseUiKey(l.target, k) && p.ui.pressKey(p, k);
  }
  if (l.verb == "click") {
    const float x = std::strtof(l.value.c_str(), nullptr);
    // Starts at the blank between the two numbers, which strtof skips; the conversion of X above
    // stopped at that same blank.
    const float y = std::strtof(l.value.c_str() + l.value.find(' '), nullptr);
    return p.ui.click(p, {x, y}, reached);
  }
  if (l.verb == "axis") {
    p.input.setAxis(l.target == "Horizontal" ? Axis::Horizontal : Axis::Vertical,
                    std::strtof(l.value.c_str(), nullptr));
    return true;
  }
  if (l.verb == "quit") {
    p.services.quit();
    return true;
  }
  Node n = p.scene.find(l.target);
  if (!n.reachable()) return false;
  if (l.verb == "press") return p.ui.press(p, n);
  if (l.verb == "select") {
    Dropdown d = n.dropdown();
    long long idx = std::strtoll(l.value.c_str(), nullptr, 10);
    // The index is checked while still a long long, so the cast to int below cannot turn a huge
    // number into a valid option.
    if (!d || !d.interactable() || idx < 0 || idx >= d.optionCount()) return false;
    d.setValue(static_cast<int>(idx));
    return true;
  }
  if (l.verb == "toggle") {
    Toggle t = n.toggle();
    if (!t || !t.interactable()) return false;
    t.setIsOn(l.value == "on");
    return true;
  }
  return false;
}

const ScriptLine* ScriptPlayer::peek() {
  if (next_ < lines_.size()) return &lines_[next_];
  if (!reader_) return nullptr;
  // The next few lines of the file; a file that went bad since it was checked simply ends.
  constexpr std::size_t kBatchLines = 64;
  // The batch played so far is discarded, so a pointer or reference to one of its lines must not
  // be used after another call.
  lines_.clear();
  next_ = 0;
  for (ScriptLine l; lines_.size() < kBatchLines && reader_->next(l);) lines_.push_back(std::move(l));
  // A short batch means the file has ended or gone bad. Dropping the reader closes it and lets
  // done() turn true once these lines are played; with exactly 64 lines in the file that takes one
  // more, empty, batch.
  if (lines_.size() < kBatchLines) reader_.reset();
  return lines_.empty() ? nullptr : &lines_[0];
}

bool ScriptPlayer::apply(Platform& p, double unscaledNow) {
  bool quit = false;
  // The small margin absorbs rounding in a clock built from steps: ten steps of 0.1 add up to
  // 0.9999999999999999, and a line at 1 is still due then.
  for (const ScriptLine* next = peek(); next && next->at <= unscaledNow + 1e-9; next = peek()) {
    // This reference holds until the loop's next peek, which may refill lines_; everything that
    // uses l has to stay inside the body.
    const ScriptLine& l = lines_[next_++];
    Node reached;
    bool ok = act(p, l, &reached);
    if (auto e = p.trace.event("input")) {
      e.str("verb", l.verb);
      if (l.verb == "key" || l.verb == "axis")
        e.str("key", l.target);
      else if (!l.target.empty())
        e.str("node", l.target);
      else if (reached)
        e.str("node", reached.name());
      if (!l.value.empty()) e.str("value", l.value);
      e.boolean("ignored", !ok);
    }
    // The loop goes on, so lines that are due at the same time as the quit, or before this call's
    // clock, are still applied and traced.
    if (l.verb == "quit") quit = true;
  }
  return quit;
}

}  // namespace cr

// Timed user input for a headless or desktop run. Lines: `SECONDS VERB ARGS`; `#` starts a
// comment; times ascending; SECONDS is unscaled time since start, so a script goes on while the
// program is paused. The verbs:
//   press NODE          clicks the button on NODE and selects it, as a user would: only when a
//                       user could reach it now (shown, usable, not covered, inside the open
//                       panel); otherwise the line is traced as ignored
//   click X Y           a click at a point of the 1920 x 1080 reference layout, x from the left
//                       edge and y up from the bottom edge (as layout rectangles have it); the
//                       topmost control shown there takes it
//   select NODE INDEX   picks a dropdown's option;  toggle NODE on|off
//   key NAME            a key going down: Tab, Shift+Tab, Enter, Space, Up, Down, Left, Right, W,
//                       A, S, D, Escape, Back, F11, M, H, ?, PageUp, PageDown
//   axis Horizontal|Vertical VALUE   held until changed;  quit
// Input goes through the UI model as a user's does (platform/UiModel.h).
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/Platform.h"

namespace cr {

struct ScriptLine {
  double at = 0;       // unscaled seconds since start
  std::string verb;    // press, click, select, toggle, key, axis, quit
  std::string target;  // node name, key name or axis name
  std::string value;   // the index, on/off, the axis value or the point "X Y"
  int lineNo = 0;
};

struct ScriptParse {
  std::vector<ScriptLine> lines;
  std::string error;  // "FILE:LINE: what is wrong", empty when good
};

ScriptParse parseScript(const std::string& text, const std::string& fileName);
ScriptParse loadScript(const std::string& path);
// Reads the whole script file through, keeping nothing: the error text, empty when it is good.
std::string checkScript(const std::string& path);

// A longer script line is an error: a file is read a line at a time in bounded memory.
inline constexpr std::size_t kMaxScriptLineBytes = 4096;

// Reads a script file a line at a time (only a regular file: not a folder, a FIFO or a device).
class ScriptReader {
 public:
  ScriptReader() = default;
  ScriptReader(const ScriptReader&) = delete;
  ScriptReader& operator=(const ScriptReader&) = delete;
  ~ScriptReader();
  bool open(const std::string& path, std::string& error);
  // The next line with a verb; false at the end of the file or at a bad line (see error()).
  bool next(ScriptLine& out);
  const std::string& error() const { return error_; }

 private:
  std::FILE* file_ = nullptr;
  std::string path_, line_, error_;
  int no_ = 0;
  double last_ = 0;
};

// Plays the script's lines as their time comes, as a user would: a press only reaches a button a
// user could press now. Every line is traced as an "input" event (a click with the control it
// reached).
class ScriptPlayer {
 public:
  explicit ScriptPlayer(std::vector<ScriptLine> lines = {}) : lines_(std::move(lines)) {}
  // Plays a file as it reads it, a few lines ahead of the clock.
  explicit ScriptPlayer(std::unique_ptr<ScriptReader> reader) : reader_(std::move(reader)) {}
  // Applies every line due by `unscaledNow`. Returns true once a `quit` line has run.
  bool apply(Platform& p, double unscaledNow);
  bool done() const { return next_ >= lines_.size() && !reader_; }

  // One line applied to the platform now; false when it could not act. A click names the control
  // it reached in `reached`.
  static bool act(Platform& p, const ScriptLine& l, Node* reached = nullptr);

 private:
  const ScriptLine* peek();  // the next line to play, read from the file when it is time
  std::vector<ScriptLine> lines_;
  size_t next_ = 0;
  std::unique_ptr<ScriptReader> reader_;
};

}  // namespace cr

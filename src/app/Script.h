// Timed user input for a headless or desktop run. Lines: `SECONDS VERB ARGS`; `#` starts a
// comment; times ascending; SECONDS is unscaled time since start, so a script goes on while the
// program is paused.
#pragma once

#include <string>
#include <vector>

#include "platform/Platform.h"

namespace cr {

struct ScriptLine {
  double at = 0;       // unscaled seconds since start
  std::string verb;    // press, select, toggle, key, axis, quit
  std::string target;  // node name, key name or axis name
  std::string value;   // the index, on/off or the axis value
  int lineNo = 0;
};

struct ScriptParse {
  std::vector<ScriptLine> lines;
  std::string error;  // "FILE:LINE: what is wrong", empty when good
};

ScriptParse parseScript(const std::string& text, const std::string& fileName);
ScriptParse loadScript(const std::string& path);

// Plays the script's lines as their time comes, as a user would: a press only reaches a button a
// user could press now. Every line is traced as an "input" event.
class ScriptPlayer {
 public:
  explicit ScriptPlayer(std::vector<ScriptLine> lines) : lines_(std::move(lines)) {}
  // Applies every line due by `unscaledNow`. Returns true once a `quit` line has run.
  bool apply(Platform& p, double unscaledNow);
  bool done() const { return next_ >= lines_.size(); }

  // One line applied to the platform now; false when it could not act.
  static bool act(Platform& p, const ScriptLine& l);

 private:
  std::vector<ScriptLine> lines_;
  size_t next_ = 0;
};

}  // namespace cr

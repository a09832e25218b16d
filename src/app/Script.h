// Timed user input for a headless or desktop run. Lines: `SECONDS VERB ARGS`; `#` starts a
// comment; times ascending; SECONDS is unscaled time since start, so a script goes on while the
// program is paused. The verbs:
//   press NODE          clicks the button on NODE and selects it, as a user would: only when the
//                       node is active in the hierarchy and the button is interactable and not
//                       behind a group with interactivity off
//   click X Y           a click at a point of the 1920 x 1080 reference layout, x from the left
//                       edge and y up from the bottom edge (as layout rectangles have it); the
//                       topmost control shown there takes it
//   select NODE INDEX   picks a dropdown's option;  toggle NODE on|off
//   key NAME            a key going down: Tab, Shift+Tab, Enter, Space, Up, Down, Left, Right, W,
//                       A, S, D, Escape, Back, F11, M, H, ?, PageUp, PageDown
//   axis Horizontal|Vertical VALUE   held until changed;  quit
// Input goes through the UI model as a user's does (platform/UiModel.h).
#pragma once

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

// Plays the script's lines as their time comes, as a user would: a press only reaches a button a
// user could press now. Every line is traced as an "input" event (a click with the control it
// reached).
class ScriptPlayer {
 public:
  explicit ScriptPlayer(std::vector<ScriptLine> lines) : lines_(std::move(lines)) {}
  // Applies every line due by `unscaledNow`. Returns true once a `quit` line has run.
  bool apply(Platform& p, double unscaledNow);
  bool done() const { return next_ >= lines_.size(); }

  // One line applied to the platform now; false when it could not act. A click names the control
  // it reached in `reached`.
  static bool act(Platform& p, const ScriptLine& l, Node* reached = nullptr);

 private:
  std::vector<ScriptLine> lines_;
  size_t next_ = 0;
};

}  // namespace cr

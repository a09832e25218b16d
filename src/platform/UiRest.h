// The controls at rest: while the practice runs, the controls fade away after a few seconds
// without input, so the screen belongs to the room, and come back at once on any input. The
// program says each frame whether the practice runs and whether the user keeps the controls
// shown; the UI model (UiModel.h) counts the quiet time on the real clock, tells it of input, and
// lets the first press on a resting control only wake the controls.
#pragma once

namespace cr {

class UiRest {
 public:
  static constexpr float kQuietSeconds = 4.0f;  // without input before the controls start to fade
  static constexpr float kFadeSeconds = 1.2f;   // from shown to gone

  // Whether the controls may rest now (the practice runs, nothing asks for them) and whether the
  // user keeps them shown whatever happens. Either one turning them off shows them at once.
  void setAllowed(bool allowed);
  void setKeepShown(bool keep);
  bool allowed() const { return allowed_ && !keepShown_; }

  // Input of any kind: the controls come back at once and the quiet time starts again.
  void wake() { quiet_ = 0; }
  // Real seconds going by (paused or not).
  void advance(float seconds);

  // Past the quiet time: the controls fade or have faded, and a press on one only wakes them.
  bool resting() const { return allowed() && quiet_ >= kQuietSeconds; }
  // How much of the resting controls shows: 1 while awake, easing down to 0 as they fade.
  float opacity() const;

 private:
  float quiet_ = 0;  // seconds since the last input (or since the controls last had to show)
  bool allowed_ = false, keepShown_ = false;
};

}  // namespace cr

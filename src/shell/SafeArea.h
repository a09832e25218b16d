// Fits the user-interface panel into the screen's safe area (the part not covered by a notch or
// rounded corners) and moves the caption, its shadow, the routine button and the quit button with
// it. Checked every frame, so a rotation of the device is applied on the next frame.
#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

namespace cr {

class SafeArea : public Component {
 public:
  explicit SafeArea(const Uses& app) : Component(app, "SafeArea") {}
  void start();
  void update() { Refresh(); }

  void Refresh();            // applies the current safe area if it differs from the last applied
  Rect GetSafeArea() const;  // in screen pixels, y up from the bottom edge
  void ApplySafeArea(Rect r);

  Rect lastApplied() const { return LastSafeArea; }
  // Where the caption, its shadow, the routine button and the quit button were put last, world units.
  Vector3 textPlace() const { return newTextPosn_; }
  Vector3 textShadowPlace() const { return newTextShadowPosn_; }
  Vector3 routineButtonPlace() const { return newBtnRoutinePosn_; }
  Vector3 quitButtonPlace() const { return newBtnQuitPosn_; }

 private:
  // Per panel
  RectLayout Panel;     // this object's layout rectangle
  Rect LastSafeArea{};  // the safe area last applied; all 0 until the first

  Node text_, textShadow_, btnRoutine_, btnQuit_;  // "Text", "TextShadow", "RoutineRunner", "QuitButton"
  RectLayout textRectTransform_;
  Vector2 textRectSizeDelta_{};
  // Where the four objects were put, world positions read as screen pixels.
  Vector3 newTextPosn_{}, newTextShadowPosn_{}, newBtnRoutinePosn_{}, newBtnQuitPosn_{};
};

}  // namespace cr

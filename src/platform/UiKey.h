// The keys the UI and the program answer, by the names scripts write: Tab, Shift+Tab, Enter,
// Space, Up, Down, Left, Right, W, A, S, D, Escape, Back, F11, M, H, ?, PageUp, PageDown.
#pragma once

namespace cr {

enum class UiKey {
  Tab,
  ShiftTab,
  Enter,
  Space,
  Up,
  Down,
  Left,
  Right,
  W,
  A,
  S,
  D,
  Escape,
  Back,
  F11,
  M,
  H,
  Question,
  PageUp,
  PageDown
};

}  // namespace cr

// The keys, axes and tilt of this frame that belong to the program (the UI model keeps its own).
#pragma once

#include <array>
#include <string_view>

#include "platform/Math.h"

namespace cr {

// Keys that went down this frame and are the program's (the UI model keeps its own). Mute: the M
// key, which silences every sound and gives it back; Question: the ? key, the card that lists the
// keys.
enum class Key { Escape, Back, Mute, Question };
constexpr int kKeyCount = 4;
enum class Axis { Horizontal, Vertical };

class Input {
 public:
  bool keyDown(Key k) const { return down_[static_cast<int>(k)]; }
  float axisRaw(Axis a) const { return axis_[static_cast<int>(a)]; }
  float axisRaw(std::string_view name) const;  // "Horizontal" or "Vertical"; 0 otherwise
  Vector3 acceleration() const { return acceleration_; }

  // Fed by the runner or the runtime.
  void pressKey(Key k) { down_[static_cast<int>(k)] = true; }
  // True when `k` went down this frame; it is then down no longer, so one step alone answers it.
  bool takeKey(Key k) {
    const bool was = keyDown(k);
    down_[static_cast<int>(k)] = false;
    return was;
  }
  void setAxis(Axis a, float v) { axis_[static_cast<int>(a)] = v; }
  void setAcceleration(Vector3 v) { acceleration_ = v; }
  void endFrame() { down_ = {}; }  // keys are down for one frame

 private:
  std::array<bool, kKeyCount> down_{};
  float axis_[2] = {0, 0};
  Vector3 acceleration_{};
};

}  // namespace cr

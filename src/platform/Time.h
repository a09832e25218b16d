// The program's clock: frame time, scaled and unscaled, and the frame count. The runner and the
// runtime start each frame; nothing reads the machine's clock.
#pragma once

namespace cr {

class Trace;

constexpr float kMaxFrameTimeSeconds = 1.0f / 3.0f;

// Frame time = unscaled frame time (at most 1/3 s) x time scale. No component reads a clock.
class Time {
 public:
  float deltaTime() const { return deltaTime_; }
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  double time() const { return time_; }  // scaled seconds since start
  double unscaledTime() const { return unscaledTime_; }
  float timeScale() const { return timeScale_; }
  long long frameCount() const { return frameCount_; }  // 1 in the first frame

  void setTimeScale(float s);  // traced when it changes
  // Starts a frame that took `unscaledSeconds` of real time.
  void beginFrame(float unscaledSeconds);
  void setTrace(Trace* t) { trace_ = t; }

 private:
  float deltaTime_ = 0, unscaledDeltaTime_ = 0, timeScale_ = 1;
  double time_ = 0, unscaledTime_ = 0;
  long long frameCount_ = 0;
  Trace* trace_ = nullptr;
};

}  // namespace cr

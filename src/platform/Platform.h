// The services every component reaches through `app.platform`: the scene, time, random numbers,
// input, application services, resources, the trace and the diagnostic log. Nothing here reads a
// clock or touches the machine; the headless runner and the desktop runtime drive it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Animator.h"
#include "platform/Callback.h"
#include "platform/Journal.h"
#include "platform/Math.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/Trace.h"
#include "platform/UiModel.h"

namespace cr {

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

// One generator for the whole program, seedable; integer ranges are half-open [a, b).
class Random {
 public:
  Random();  // seeded with 1
  ~Random();
  Random(const Random&) = delete;
  Random& operator=(const Random&) = delete;

  void seed(std::uint64_t s);
  int range(int a, int b);        // [a, b); a when b <= a
  float range(float a, float b);  // [a, b]
  float value() { return range(0.0f, 1.0f); }

 private:
  // A std::mt19937_64, made in place by Platform.cpp, which alone includes <random>.
  static constexpr std::size_t kEngineBytes = 2504;
  alignas(8) unsigned char engine_[kEngineBytes];
};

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

enum class PlatformId { Linux, Windows, MacOS, Android, IPhone, TvOS, Other };
std::string_view platformName(PlatformId p);

class Services {
 public:
  PlatformId platform = PlatformId::Linux;
  int targetFrameRate = -1;
  int vSyncCount = 1;
  int screenWidth = 1920, screenHeight = 1080;
  Rect safeArea{0, 0, 1920, 1080};
  bool screenNeverSleeps = false;

  // The screen's size in pixels; the safe area is all of it.
  void setScreen(int width, int height) {
    screenWidth = width;
    screenHeight = height;
    safeArea = {0, 0, static_cast<float>(width), static_cast<float>(height)};
  }
  void quit();
  bool quitRequested() const { return quit_; }
  // Asks the machine to open a web address (the runtime decides what it accepts).
  void openUrl(std::string_view url);
  void setOpenUrlHandler(Callback<void(const std::string&)> fn) { openUrl_ = std::move(fn); }
  // Asks the window to go to full screen or back; false where there is no window.
  bool toggleFullScreen() {
    if (!fullScreen_) return false;
    fullScreen_();
    return true;
  }
  void setFullScreenHandler(Callback<void()> fn) { fullScreen_ = std::move(fn); }
  // The runtime's word that the machine could not open an address (no browser there); whoever
  // listens tells the user. Called within a frame.
  void openUrlFailed(std::string_view url) {
    if (openUrlFailed_) openUrlFailed_(std::string(url));
  }
  void setOpenUrlFailedHandler(Callback<void(const std::string&)> fn) { openUrlFailed_ = std::move(fn); }
  // Told once, when the program is asked to quit (before the run ends).
  void setQuitHandler(Callback<void()> fn) { onQuit_ = std::move(fn); }
  void setTrace(Trace* t) { trace_ = t; }

  // The wall clock in local time, which only the journal reads; the runner gives it (a test its own
  // clock). The epoch itself where none was given.
  LocalTime localNow() const { return clock_ ? clock_() : LocalTime{}; }
  void setClock(Callback<LocalTime()> fn) { clock_ = std::move(fn); }
  // The practice journal of this run; none (null) for a run that keeps none. Not owned.
  JournalStore* journal = nullptr;

 private:
  bool quit_ = false;
  Callback<void(const std::string&)> openUrl_, openUrlFailed_;
  Callback<void()> fullScreen_, onQuit_;
  Callback<LocalTime()> clock_;
  Trace* trace_ = nullptr;
};

class Platform {
 public:
  Platform();
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;

  Scene scene;
  Time time;
  Random random;
  Input input;
  Services services;
  Resources resources;
  Trace trace;
  // The UI's interaction model over the scene's canvas: pointer, keys and controller in, the
  // layout for a drawer out.
  UiModel ui;

  // Diagnostic lines: to the log sink and the trace; never to the user.
  void log(std::string_view line);
  void setLogSink(Callback<void(std::string_view)> sink) { logSink_ = std::move(sink); }

 private:
  Callback<void(std::string_view)> logSink_;
};

}  // namespace cr

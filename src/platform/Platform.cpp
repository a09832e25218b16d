/*
 * Draws random numbers, advances the frame clock and carries out application requests, tied
 * together by Platform's constructor. That constructor hands one trace to the scene, the clock and
 * the services, and routes resource messages into log(), which gives a line to the sink first and
 * then to the trace. Time advances in beginFrame, by the seconds its caller passes in.
 */
#include "platform/Platform.h"

#include <new>
#include <random>

namespace cr {

namespace {
using Engine = std::mt19937_64;
// Valid only between the placement new in the constructor and the destructor call; outside that
// span the bytes hold no engine.
Engine& engineIn(unsigned char* bytes) { return *std::launder(reinterpret_cast<Engine*>(bytes)); }
}  // namespace

Random::Random() {
  static_assert(sizeof(Engine) <= kEngineBytes && alignof(Engine) <= 8, "the storage holds the engine");
  new (engine_) Engine(1);
}
Random::~Random() { engineIn(engine_).~Engine(); }
void Random::seed(std::uint64_t s) { engineIn(engine_).seed(s); }

void Time::setTimeScale(float s) {
  if (s == timeScale_) return;
  timeScale_ = s;
  if (trace_)
    if (auto e = trace_->event("timeScale")) e.num("value", s);
}

void Time::beginFrame(float unscaledSeconds) {
  if (!(unscaledSeconds >= 0.0f)) unscaledSeconds = 0.0f;  // also catches NaN
  if (unscaledSeconds > kMaxFrameTimeSeconds) unscaledSeconds = kMaxFrameTimeSeconds;
  unscaledDeltaTime_ = unscaledSeconds;
  // Scaled from the clamped step, so a time scale of 0 stops time_ while unscaledTime_ goes on.
  deltaTime_ = unscaledSeconds * timeScale_;
  unscaledTime_ += unscaledSeconds;
  time_ += deltaTime_;
  ++frameCount_;
}

int Random::range(int a, int b) {
  // The distribution includes both its ends, hence b - 1: range(0, 3) gives 0, 1 or 2. An empty
  // range draws nothing from the engine.
  if (b <= a) return a;
  std::uniform_int_distribution<int> d(a, b - 1);
  return d(engineIn(engine_));
}

float Random::range(float a, float b) {
  if (!(b > a)) return a;
  std::uniform_real_distribution<float> d(a, b);
  return d(engineIn(engine_));
}

float Input::axisRaw(std::string_view name) const {
  if (name == "Horizontal") return axis_[0];
  if (name == "Vertical") return axis_[1];
  return 0.0f;
}

std::string_view platformName(PlatformId p) {
  switch (p) {
    case PlatformId::Linux:
      return "linux";
    case PlatformId::Windows:
      return "windows";
    case PlatformId::MacOS:
      return "macos";
    case PlatformId::Android:
      return "android";
    case PlatformId::IPhone:
      return "iphone";
    case PlatformId::TvOS:
      return "tvos";
    case PlatformId::Other:
      return "other";
  }
  return "other";
}

void Services::quit() {
  if (quit_) return;
  // Set before the callback runs, so that a quit from within it returns at once.
  quit_ = true;
  if (trace_)
    if (auto e = trace_->event("quit")) (void)e;
  if (onQuit_) onQuit_();
}

void Services::openUrl(std::string_view url) {
  if (trace_)
    if (auto e = trace_->event("openUrl")) e.str("url", url);
  if (openUrl_) openUrl_(std::string(url));
}

Platform::Platform() {
  scene.setTrace(&trace);
  time.setTrace(&trace);
  services.setTrace(&trace);
  resources.setLog([this](const std::string& line) { log(line); });
}

void Platform::log(std::string_view line) {
  if (logSink_) logSink_(line);
  if (auto e = trace.event("log")) e.str("line", line);
}

}  // namespace cr

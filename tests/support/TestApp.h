// A fresh App over a fresh scene on the headless platform, with a fixed seed and the trace kept in
// memory, plus helpers to step frames and read the trace back.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/Script.h"

namespace cr {
struct AppConfig;
}  // namespace cr

namespace cr::test {

// The tests' configuration: the fixed seed, the built assets and a help site (a test that changes
// it includes components/AppConfig.h).
AppConfig testConfig(std::uint64_t seed = 1);

class TestApp {
 public:
  TestApp();  // over testConfig(), started
  explicit TestApp(const AppConfig& config, bool start = true);
  App& app() { return *app_; }
  App* operator->() { return app_.get(); }
  Platform& platform() { return app_->platform; }

  // Frames from now on play this script's lines as they fall due, as a run with --script does.
  void play(ScriptPlayer script) { script_ = std::move(script); }
  // Runs `n` frames of `dt` seconds each (unscaled), through the one frame of every run.
  void frames(int n, float dt = 1.0f / 60.0f);
  // Runs frames of `dt` until `seconds` of unscaled time have passed since now.
  void run(double seconds, float dt = 1.0f / 60.0f);
  // Presses a button as a user would, as a script's press does; false if a user could not reach it
  // now.
  bool press(const std::string& node);

  // Trace lines with this event name (and, when given, containing `contains`).
  std::vector<std::string> events(const std::string& ev, const std::string& contains = "") const;
  void clearTrace() { app_->platform.trace.clearLines(); }

 private:
  std::unique_ptr<App> app_;
  ScriptPlayer script_;
};

}  // namespace cr::test

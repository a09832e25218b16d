/*
 * Builds an App for a test, steps it and searches its captured trace. Both stepping methods hand
 * the same script to runFrame, so it carries on from one call to the next, while a press acts at
 * once.
 */
#include "support/TestApp.h"

#include "app/FrameLoop.h"
#include "app/Script.h"
#include "components/AppConfig.h"

namespace cr::test {

AppConfig testConfig(std::uint64_t seed) {
  AppConfig c;
  c.seed = seed;
  c.assetsDir = CHAKRA_ASSETS_DIR;
  c.helpSite = "https://help.example.org";
  return c;
}

TestApp::TestApp() : TestApp(testConfig()) {}

TestApp::TestApp(const AppConfig& config, bool start) : app_(std::make_unique<App>(config)) {
  // Capture goes on before start, so that events traced during start are kept.
  app_->platform.trace.setCapture(true);
  if (start) app_->start();
}

void TestApp::frames(int n, float dt) {
  for (int i = 0; i < n; ++i) runFrame(*app_, dt, nullptr, &script_);
}

void TestApp::run(double seconds, float dt) {
  // The small margin keeps rounding in the summed time from costing an extra frame.
  const double end = app_->platform.time.unscaledTime() + seconds - 1e-9;
  while (app_->platform.time.unscaledTime() < end) runFrame(*app_, dt, nullptr, &script_);
}

bool TestApp::press(const std::string& node) {
  ScriptLine l;
  l.verb = "press";
  l.target = node;
  return ScriptPlayer::act(app_->platform, l);
}

std::vector<std::string> TestApp::events(const std::string& ev, const std::string& contains) const {
  std::vector<std::string> out;
  // The closing quote makes the name match whole, not as a prefix.
  const std::string key = "\"ev\":\"" + ev + "\"";
  for (const auto& l : app_->platform.trace.lines())
    if (l.find(key) != std::string::npos && (contains.empty() || l.find(contains) != std::string::npos))
      out.push_back(l);
  return out;
}

}  // namespace cr::test

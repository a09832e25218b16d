#include "app/Headless.h"

#include <cstdio>
#include <memory>

#include "app/App.h"
#include "app/Script.h"
#include "shell/Remembered.h"

namespace cr {

RunFiles::~RunFiles() {
  if (ownTrace_ && trace)
    std::fclose(trace);
  else if (trace)
    std::fflush(trace);
  if (ownLog_ && log)
    std::fclose(log);
  else if (log)
    std::fflush(log);
}

bool RunFiles::open(const Settings& s, std::string& error) {
  if (!s.traceFile.empty()) {
    if (s.traceFile == "-") {
      trace = stdout;
    } else {
      trace = std::fopen(s.traceFile.c_str(), "w");
      ownTrace_ = trace != nullptr;
      if (!trace) {
        error = "trace file '" + s.traceFile + "' cannot be written";
        return false;
      }
    }
  }
  if (!s.logFile.empty()) {
    if (s.logFile == "-") {
      log = stderr;
    } else {
      log = std::fopen(s.logFile.c_str(), "w");
      ownLog_ = log != nullptr;
      if (!log) {
        error = "log file '" + s.logFile + "' cannot be written";
        return false;
      }
    }
  }
  return true;
}

bool prepareRun(const Settings& s, RunInput& in, std::string& error) {
  if (!s.scriptFile.empty()) {
    ScriptParse sp = loadScript(s.scriptFile);
    if (!sp.error.empty()) {
      error = sp.error;
      return false;
    }
    in.lines = std::move(sp.lines);
  }
  in.preferencesFile = preferencesFileFor(s);
  if (!in.preferencesFile.empty()) in.remembered = readPreferences(in.preferencesFile, in.preferencesProblem);
  return in.files.open(s, error);
}

void rememberRun(App& app, const RunInput& in) {
  if (in.preferencesFile.empty() || !in.remembered) return;
  std::string error;
  if (!writePreferences(in.preferencesFile, rememberedNow(app, *in.remembered), error))
    app.platform.log("Settings: " + error);
}

void attachRunFiles(Platform& p, const RunFiles& files) {
  p.trace.setFile(files.trace);
  if (std::FILE* log = files.log) {
    p.setLogSink([log](std::string_view line) {
      std::fwrite(line.data(), 1, line.size(), log);
      std::fputc('\n', log);
    });
  }
}

int runHeadless(const Settings& s, const AppConfig& config) {
  RunInput in;
  std::string error;
  if (!prepareRun(s, in, error)) {
    std::fprintf(stderr, "chakra-room: %s\n", error.c_str());
    return 2;
  }
  AppConfig cfg = config;
  cfg.remembered = in.remembered;
  auto app = std::make_unique<App>(cfg);
  Platform& p = app->platform;
  attachRunFiles(p, in.files);
  if (!in.preferencesProblem.empty()) p.log("Settings: " + in.preferencesProblem);

  ScriptPlayer player(std::move(in.lines));
  p.trace.setClock(0, 0, 0);
  app->start();

  const float dt = 1.0f / static_cast<float>(s.fps);
  for (long long frame = 1;; ++frame) {
    if (s.frames && frame > *s.frames) break;
    // Stop once the next frame would pass the time asked for (with a little slack for rounding).
    if (s.seconds && p.time.unscaledTime() + dt > *s.seconds + 1e-6) break;
    app->beginFrame(dt);
    player.apply(p, p.time.unscaledTime());
    app->step();
    if (p.services.quitRequested()) break;
  }
  rememberRun(*app, in);
  return 0;
}

}  // namespace cr

// The desktop frame budget: the CPU time of one rendered frame of the scene (the App's step, the
// 3D scene, the UI, the swap) against an empty SDL + GL + ImGui frame (events, a clear, an empty
// ImGui frame, the swap) in the same run, window and driver. The goal is at most 1.5 times.
//
// CPU time is the whole process's, so a software renderer's worker threads count too. Run it with
// a display; on a machine without one:
//   SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s "-screen 0 1280x720x24"
//     ./desktop_frame_bench [--assets DIR]
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>

#include "app/App.h"
#include "app/Settings.h"
#include "runtime/Session.h"

namespace {

struct Rig {
  cr::DesktopSession session;
  std::unique_ptr<cr::App> app;
  bool ok = false;
};
Rig* gRig = nullptr;

constexpr float kFrame = 1.0f / 60.0f;

void advance(cr::App& app, int frames) {
  for (int i = 0; i < frames; ++i) app.frame(kFrame);
}

void press(cr::App& app, const char* name) {
  cr::Node b = app.platform.scene.find(name);
  if (b.reachable() && b.button().interactable()) b.button().click();
}

// Brings the program to the practice in full: a chosen centre with its room and sky, the figures,
// the markers swinging out in follow mode and the caption, the picture a user sees most.
void warmUp(cr::App& app) {
  app.start();
  const char* steps[] = {"BtnStart", "btnC4", "BtnNext", "BtnNext"};
  for (const char* name : steps) {
    advance(app, 120);
    press(app, name);
  }
  advance(app, 60 * 45);
}

void BM_EmptyFrame(benchmark::State& state) {
  Rig& r = *gRig;
  for (auto _ : state) {
    r.session.pollEvents();
    r.session.renderEmpty();
    r.session.present();
  }
}

void BM_SceneFrame(benchmark::State& state) {
  Rig& r = *gRig;
  for (auto _ : state) {
    r.session.pollEvents();
    r.app->beginFrame(kFrame);
    r.session.feedInput();
    r.app->step();
    r.session.render();
    r.session.present();
  }
}

// Prints the benchmarks as usual and, at the end, the ratio the budget is about.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Iteration) cpu_[run.benchmark_name()] = run.GetAdjustedCPUTime();
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    double empty = 0, scene = 0;
    for (auto& [name, t] : cpu_) {
      if (name.rfind("BM_EmptyFrame", 0) == 0) empty = t;
      if (name.rfind("BM_SceneFrame", 0) == 0) scene = t;
    }
    if (empty > 0 && scene > 0)
      std::printf("\nscene frame / empty frame, CPU time: %.2f (goal: at most 1.5)\n", scene / empty);
  }

 private:
  std::map<std::string, double> cpu_;
};

}  // namespace

BENCHMARK(BM_EmptyFrame)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(BM_SceneFrame)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);

int main(int argc, char** argv) {
  std::string assets;
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], "--assets") == 0) assets = argv[i + 1];
  if (assets.empty()) assets = cr::defaultAssetsDir(argv[0]);
  benchmark::Initialize(&argc, argv);

  Rig rig;
  gRig = &rig;
  cr::SessionOptions options;
  options.sound = false;  // the budget is about drawing; the mixer runs on its own thread
  std::string error;
  if (!rig.session.open(options, error)) {
    std::fprintf(stderr, "desktop_frame_bench: %s\n", error.c_str());
    return 1;
  }
  rig.session.setVSync(0);
  cr::AppConfig config;
  config.seed = 1;
  config.assetsDir = assets;
  rig.session.drawableSize(config.screenWidth, config.screenHeight);
  rig.app = std::make_unique<cr::App>(config);
  rig.session.attach(*rig.app);
  warmUp(*rig.app);

  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  rig.session.detach();
  benchmark::Shutdown();
  return 0;
}

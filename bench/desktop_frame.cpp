// The desktop frame budget: the CPU time of one frame of the scene (the App's step, the 3D scene,
// the UI, the swap) against an empty SDL + GL + ImGui frame (events, a clear, an empty ImGui
// frame, the swap) in the same run, window and driver, in three phases of the practice: follow
// mode (the picture a user sees most), a tour, and two figures side by side. The goals on a
// software renderer: at most 4 times in follow mode, 6 times in the others. The heap allocations
// of a steady frame are counted too (by replacing the global allocator), and should be none.
//
// Each frame is a 60th of a second of the program's time, as on a 60 Hz display. The frames are
// made as the desktop run loop makes them: on a software renderer it paces its pictures (the room
// drawn again as it moves, at most 10 times a second, a frame in between with nothing new on it
// left undrawn), and the
// `pictures_per_frame` counter says how many frames were drawn. Each phase is timed a second time
// with every frame drawn (`every frame drawn` in its label): the cost of one picture.
//
// CPU time is the whole process's, so a software renderer's worker threads count too. Run it with
// a display; on a machine without one:
//   SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s "-screen 0 1280x720x24"
//     ./desktop_frame_bench [--assets DIR]
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <iterator>
#include <map>
#include <memory>
#include <string>

#include "AllocationCounter.h"
#include "app/App.h"
#include "app/FrameLoop.h"
#include "app/Settings.h"
#include "runtime/Session.h"

namespace {

struct Rig {
  cr::DesktopSession session;
  std::unique_ptr<cr::App> app;
  std::string assets;
  int width = 0, height = 0;
  int phase = -1;  // the phase the App stands in
};
Rig* gRig = nullptr;

constexpr float kFrame = 1.0f / 60.0f;

void advance(cr::App& app, int frames) {
  for (int i = 0; i < frames; ++i) cr::runFrame(app, kFrame);
}

void press(cr::App& app, const char* name) {
  cr::Node b = app.platform.scene.find(name);
  if (b.reachable() && b.button().interactable()) b.button().click();
}

// Brings the program to the practice in full: a chosen centre with its room and sky, the figures,
// the markers swinging out in follow mode and the caption, the picture a user sees most.
void follow(cr::App& app) {
  const char* steps[] = {"BtnStart", "btnC4", "BtnNext", "BtnNext"};
  for (const char* name : steps) {
    advance(app, 120);
    press(app, name);
  }
  advance(app, 60 * 45);
}

// A random tour a minute in: its centres' skies and rooms, the markers and the caption.
void tour(cr::App& app) {
  advance(app, 120);
  press(app, "BtnStart");
  advance(app, 120);
  press(app, "btnCTour");
  advance(app, 60 * 60);
}

// Follow mode with a woman and a man side by side.
void twoFigures(cr::App& app) {
  follow(app);
  app.platform.scene.find("DdownAvatar").dropdown().setValue(2);
  advance(app, 60 * 5);
}

struct Phase {
  const char* name;
  void (*reach)(cr::App&);
};
const Phase kPhases[] = {{"follow", follow}, {"tour", tour}, {"two figures", twoFigures}};

// One frame as the desktop run loop makes it.
void drawFrame(Rig& r) {
  r.session.pollEvents();
  cr::runFrame(*r.app, kFrame, &r.session);
  r.session.render();
  r.session.present();
}

// A fresh App in the window, brought to the phase.
void enter(Rig& r, int phase) {
  if (r.phase == phase) return;
  r.session.detach();
  r.app.reset();
  cr::AppConfig config;
  config.seed = 1;
  config.assetsDir = r.assets;
  config.screenWidth = r.width;
  config.screenHeight = r.height;
  r.app = std::make_unique<cr::App>(config);
  r.session.attach(r.app->platform);
  r.app->start();
  kPhases[phase].reach(*r.app);
  // Six seconds of frames drawn first: the textures, meshes and glyphs of the picture are made,
  // and the controls, with no input, have faded out as they do for a user who sits still.
  for (int i = 0; i < 360; ++i) drawFrame(r);
  r.phase = phase;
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
  const int phase = static_cast<int>(state.range(0));
  const bool paced = state.range(1) != 0;
  state.SetLabel(std::string(kPhases[phase].name) + (paced ? "" : ", every frame drawn"));
  enter(r, phase);
  r.session.pacePictures(paced);
  long long frames = 0, drawn = 0;
  const long long before = gAllocations.load();
  for (auto _ : state) {
    drawFrame(r);
    ++frames;
    drawn += r.session.drewFrame() ? 1 : 0;
  }
  // Read before the counters are stored: making their entries allocates too.
  const long long allocations = gAllocations.load() - before;
  const double n = frames ? static_cast<double>(frames) : 1.0;
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / n;
  state.counters["pictures_per_frame"] = static_cast<double>(drawn) / n;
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
    double empty = 0, follow = 0;
    for (auto& [name, t] : cpu_)
      if (name.rfind("BM_EmptyFrame", 0) == 0) empty = t;
    if (empty <= 0) return;
    std::printf("\n");
    for (int paced = 1; paced >= 0; --paced)
      for (int i = 0; i < static_cast<int>(std::size(kPhases)); ++i) {
        const std::string prefix = "BM_SceneFrame/" + std::to_string(i) + "/" + std::to_string(paced) + "/";
        for (auto& [name, t] : cpu_) {
          if (name.rfind(prefix, 0) != 0) continue;
          if (paced) {
            if (i == 0) follow = t;
            std::printf("%s / empty frame, CPU time: %.2f (goal: at most %d)\n", kPhases[i].name, t / empty,
                        i == 0 ? 4 : 6);
          } else {
            std::printf("%s, every frame drawn / empty frame, CPU time: %.2f\n", kPhases[i].name, t / empty);
          }
        }
      }
    // The last line, which scripts read: follow mode, the picture a user sees most.
    if (follow > 0) std::printf("scene frame / empty frame, CPU time: %.2f\n", follow / empty);
  }

 private:
  std::map<std::string, double> cpu_;
};

}  // namespace

BENCHMARK(BM_EmptyFrame)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(BM_SceneFrame)
    ->ArgsProduct({{0, 1, 2}, {1, 0}})
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0);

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
  rig.session.pacePictures(true);  // as the desktop run loop does
  rig.assets = assets;
  rig.session.drawableSize(rig.width, rig.height);

  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  rig.session.detach();
  benchmark::Shutdown();
  return 0;
}

// The cost of one headless frame of the whole App (every component, animators, transforms), and
// the heap allocations a steady-state frame makes, counted by replacing the global allocator.
//
//   build/bench/frame_bench --benchmark_counters_tabular=true
#include <benchmark/benchmark.h>

#include <memory>

#include "AllocationCounter.h"
#include "app/App.h"
#include "app/FrameLoop.h"
#include "components/AppConfig.h"

namespace {

cr::AppConfig benchConfig() {
  cr::AppConfig c;
  c.seed = 1;
  c.assetsDir = CHAKRA_BENCH_ASSETS_DIR;
  c.helpSite = "https://help.example.org";
  return c;
}

// A phase of the practice, reached by running the program from start-up with a few user actions.
// A phase is timed only while it runs: a centre's pass ends after a little over two minutes and
// the introduction then waits, so a phase that has ended is begun again (untimed).
struct Phase {
  const char* name;
  double warmSeconds;       // program time before measuring
  void (*setup)(cr::App&);  // user actions after start-up (may be null)
  bool practice;            // runs while the introduction's panel is away
};

void pressIfThere(cr::App& app, const char* node) {
  cr::Node n = app.platform.scene.find(node);
  if (n.reachable() && n.button().interactable()) n.button().click();
}

// Chooses a centre and walks through its information panel, so the cycle runs.
void chooseCentre(cr::App& a, const char* button) {
  pressIfThere(a, button);
  for (int step = 0; step < 3; ++step) {
    for (int i = 0; i < 30; ++i) cr::runFrame(a, 1.0f / 60.0f);
    pressIfThere(a, "BtnNext");
  }
}

const Phase kPhases[] = {
    {"introduction", 3.0, nullptr, false},
    // Follow mode comes after three question periods: 36 s in, a marker swings.
    {"follow", 40.0, [](cr::App& a) { chooseCentre(a, "btnC4"); }, true},
    {"tour", 20.0, [](cr::App& a) { pressIfThere(a, "btnCTour"); }, true},
    {"qigong", 30.0,
     [](cr::App& a) {
       chooseCentre(a, "btnC2");
       pressIfThere(a, "BtnAct");
       pressIfThere(a, "BtnQiGong");
     },
     true},
};

bool running(cr::App& app, const Phase& ph) {
  return !ph.practice || !app.platform.scene.find("imgBgIntro").activeSelf();
}

std::unique_ptr<cr::App> makeApp(const Phase& ph) {
  auto app = std::make_unique<cr::App>(benchConfig());
  app->start();
  for (int i = 0; i < 10; ++i) cr::runFrame(*app, 1.0f / 60.0f);
  if (ph.setup) ph.setup(*app);
  const int warm = static_cast<int>(ph.warmSeconds * 60);
  for (int i = 0; i < warm; ++i) cr::runFrame(*app, 1.0f / 60.0f);
  return app;
}

void BM_Frame(benchmark::State& state) {
  const Phase& ph = kPhases[state.range(0)];
  state.SetLabel(ph.name);
  auto app = makeApp(ph);
  long long frames = 0, allocs = 0, restarts = 0;
  long long before = gAllocations.load();
  for (auto _ : state) {
    cr::runFrame(*app, 1.0f / 60.0f);
    ++frames;
    if (!running(*app, ph)) {
      state.PauseTiming();
      allocs += gAllocations.load() - before;
      app = makeApp(ph);
      ++restarts;
      before = gAllocations.load();
      state.ResumeTiming();
    }
  }
  allocs += gAllocations.load() - before;
  // One diagnostic line per 12-second period (720 frames) may allocate; everything else must not.
  state.counters["allocs_per_frame"] =
      frames ? static_cast<double>(allocs) / static_cast<double>(frames) : 0.0;
  state.counters["program_minutes"] = app->platform.time.unscaledTime() / 60.0;
  state.counters["restarts"] = static_cast<double>(restarts);
}
BENCHMARK(BM_Frame)
    ->DenseRange(0, 3)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(2.0)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("max", [](const std::vector<double>& v) {
      double m = 0;
      for (double x : v) m = x > m ? x : m;
      return m;
    });

// Allocations over exactly one period of steady running, counted frame by frame.
void BM_AllocationsPerPeriod(benchmark::State& state) {
  auto app = makeApp(kPhases[1]);
  long long worstFrame = 0, total = 0, framesAllocating = 0;
  for (auto _ : state) {
    for (int i = 0; i < 720; ++i) {
      const long long b = gAllocations.load();
      cr::runFrame(*app, 1.0f / 60.0f);
      const long long d = gAllocations.load() - b;
      total += d;
      worstFrame = d > worstFrame ? d : worstFrame;
      framesAllocating += d > 0;
    }
  }
  state.counters["allocs_per_period"] = static_cast<double>(total) / static_cast<double>(state.iterations());
  state.counters["frames_allocating_per_period"] =
      static_cast<double>(framesAllocating) / static_cast<double>(state.iterations());
  state.counters["worst_frame_allocs"] = static_cast<double>(worstFrame);
}
BENCHMARK(BM_AllocationsPerPeriod)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

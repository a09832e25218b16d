// One frame of the program. The headless runner, the desktop, the test fixture, the fuzzers, the
// long run and the benches all run their frames through runFrame(), so every run meets the same
// order:
//   1. the time step (the trace's clock moves on to the new frame);
//   2. the runner's own input for the frame (a window's events and controller, a fuzzer's actions),
//      fed to the platform and the UI model;
//   3. the UI model's queued input carried out, and the controls' quiet time counted on, so the
//      controls rest in every run as they do in a window;
//   4. the script's lines due by the frame's unscaled time;
//   5. App::step(): every component's update in list order, the animators with their state hooks,
//      the world transforms, audio.
#pragma once

namespace cr {

class App;
class Platform;
class ScriptPlayer;

// What a runner gathers into a frame before the UI model carries out its queue.
class FrameInput {
 public:
  virtual ~FrameInput() = default;
  virtual void gather(Platform& p) = 0;
};

// One frame of `unscaledSeconds` (the time service bounds it), with the runner's input and script
// when it has them.
void runFrame(App& app, float unscaledSeconds, FrameInput* input = nullptr, ScriptPlayer* script = nullptr);

}  // namespace cr

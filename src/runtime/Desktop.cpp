// The desktop run loop: the App frame by frame on the real clock, in a window.
//
// A build without the desktop libraries (CHAKRA_DESKTOP off) compiles this file alone, without
// CHAKRA_HAVE_DESKTOP, and gets the stub at the end, which points the user to --headless.
#include "runtime/Desktop.h"

#include <cstdio>

#ifdef CHAKRA_HAVE_DESKTOP

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <future>
#include <memory>

#include "app/App.h"
#include "app/FrameLoop.h"
#include "app/Headless.h"
#include "app/Script.h"
#include "platform/Printable.h"
#include "runtime/Screenshot.h"
#include "runtime/Session.h"
#include "runtime/Ui.h"

namespace cr {

namespace {

constexpr int kDefaultFrameRate = 60;
constexpr double kMinimisedWaitSeconds = 0.1;  // a hidden window wakes ten times a second, no more
constexpr double kSleepSlackSeconds = 0.0015;  // shorter waits are not worth a sleep
constexpr double kLateFrameSeconds = 0.025;   // a repeatable run's frame begun later than this is logged

// Decodes the pictures of the UI as it stands (the screen the first frame shows).
void decodeShownPictures(const Scene& scene) {
  const NodeData* canvas = scene.find("Canvas").data();
  if (!canvas) return;
  for (const auto& n : scene.nodes()) {
    bool under = false;
    for (const NodeData* up = n->parent; up && !under; up = up->parent) under = up == canvas;
    if (!under || !Node(n.get()).activeInHierarchy()) continue;
    for (const ImageData* img : {n->image.get(), n->rawImage.get()})
      if (img && img->enabled && img->sprite) img->sprite->pixels();
  }
}

// The video driver SDL would open a window with when it draws nowhere a person could see (no
// display found, say over SSH, and SDL fell back on its off-screen or dummy driver), or null. A
// driver the user named in SDL_VIDEODRIVER is theirs to choose.
const char* unseenVideoDriver() {
  if (SDL_getenv("SDL_VIDEODRIVER")) return nullptr;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) < 0) return nullptr;  // opening the window says why
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* unseen = nullptr;
  for (const char* name : {"offscreen", "dummy"})
    if (driver && SDL_strcmp(driver, name) == 0) unseen = name;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return unseen;
}

}  // namespace

int runDesktop(const Settings& s, const AppConfig& config) {
  const auto since = std::chrono::steady_clock::now();
#ifdef __GLIBC__
  // Pictures, sounds and the driver's textures come and go in blocks of a quarter megabyte and
  // more: given their own mappings they go back to the system when freed. (Left to itself the
  // allocator raises this limit after the first large free, and a long session's memory creeps.)
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
  // While this is the only thread: the driver reads its settings when the window's context is made.
  DesktopSession::prepareDriver();
  RunInput in;
  std::string error;
  if (!prepareRun(s, in, error)) {
    std::fprintf(stderr, "chakra-room: %s\n", printable(error).c_str());
    return 2;
  }
  if (const char* driver = unseenVideoDriver()) {
    std::fprintf(stderr, "chakra-room: no display found (SDL offers only its %s video driver); use --headless to run without one\n", driver);
    return 1;
  }

  // The App is made and started on another thread while the window, GL context and renderer
  // open: the two share nothing. It is made for the window size asked for and learns the real one
  // below. The fonts are baked on a third, for the scene's texts in that window, before any ImGui
  // context exists; and the pictures of the first screen are decoded, so the first frame only has
  // to show them.
  // The window the last run left, unless the command line asks for one.
  Settings ws = s;
  if (in.remembered) {
    if (!s.windowGiven) {
      ws.windowWidth = in.remembered->windowWidth;
      ws.windowHeight = in.remembered->windowHeight;
    }
    ws.fullscreen = s.fullscreen || in.remembered->fullscreen;
  }
  AppConfig cfg = config;
  cfg.remembered = in.remembered;
  if (!in.preferencesNote.empty()) cfg.startNote += (cfg.startNote.empty() ? "" : "\n") + in.preferencesNote;
  cfg.screenWidth = ws.windowWidth;
  cfg.screenHeight = ws.windowHeight;
  struct Made {
    std::unique_ptr<App> app;
    std::shared_ptr<FontBake> fonts;
  };
  std::future<Made> making = std::async(std::launch::async, [&cfg, &in, &ws] {
    Made m;
    m.app = std::make_unique<App>(cfg);
    Platform& p = m.app->platform;
    attachRunFiles(p, in.files);
    std::future<std::shared_ptr<FontBake>> baking =
        std::async(std::launch::async, bakeFonts, fontSizesFor(p.scene, ws.windowWidth, ws.windowHeight));
    p.trace.setClock(0, 0, 0);
    m.app->start();
    decodeShownPictures(p.scene);
    m.fonts = baking.get();
    return m;
  });

  DesktopSession session;
  SessionOptions options;
  options.width = ws.windowWidth;
  options.height = ws.windowHeight;
  options.fullscreen = ws.fullscreen;
  if (!session.open(options, error)) {
    std::fprintf(stderr, "chakra-room: %s (use --headless to run without a display)\n", error.c_str());
    return 1;
  }
  // The window shows the start page's paper until the first frame is ready.
  if (making.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
    session.presentFilled(kStartPageColour);

  Made made = making.get();
  std::unique_ptr<App> app = std::move(made.app);
  Platform& p = app->platform;
  if (!in.preferencesProblem.empty()) p.log("Settings: " + in.preferencesProblem);
  // The program sees the real screen: the camera's lying distance and the safe area depend on it.
  int w = 0, h = 0;
  session.drawableSize(w, h);
  if (w > 0 && h > 0) p.services.setScreen(w, h);
  if (!session.attach(app->platform, std::move(made.fonts))) {
    std::fprintf(stderr, "chakra-room: cannot start the user interface on this OpenGL driver\n");
    return 1;
  }

  StopSignals signals;
  ScriptPlayer& player = in.script;
  session.setVSync(p.services.vSyncCount);
  session.pacePictures(true);

  int status = 0;
  bool shown = false, shot = false;
  double last = session.now();
  const float fixedStep = s.fpsGiven ? 1.0f / static_cast<float>(s.fps) : 0.0f;
  // With --fps: the clock the frames keep to (the sound's, with a sound device), and when on it
  // frame 0 would have begun.
  const auto paceClock = [&session] {
    double sound = 0;
    return session.soundClock(sound) ? sound : session.now();
  };
  double paceFrom = 0;
  for (long long frame = 1;; ++frame) {
    session.pollEvents();
    if (StopSignals::requested() || session.closeRequested() || (s.frames && frame > *s.frames) ||
        (s.seconds && p.time.unscaledTime() >= *s.seconds)) {
      p.services.quit();
      break;
    }
    const double frameStart = session.now(), paceStart = paceClock();
    // A frame that begins late (the machine was busy) plays its sounds late: the log says by how
    // much, on the sound's clock.
    if (double sound = 0; fixedStep && frame > 1 && session.soundClock(sound)) {
      const double behind = paceStart - (paceFrom + double(frame - 1) * fixedStep);
      if (behind > kLateFrameSeconds) {
        char line[96];
        std::snprintf(line, sizeof line, "Desktop: frame %lld began %.3f s behind the sound's clock", frame, behind);
        p.logMachine(line);
      }
    }
    // With --fps every frame is the same step of program time, whatever the display's pace, so a
    // run with a seed and a script repeats frame for frame; else the program runs on the clock.
    runFrame(*app, fixedStep ? fixedStep : static_cast<float>(frameStart - last), &session, &player);
    last = frameStart;
    in.files.flush();  // a window's trace and log can be followed while it runs
    in.files.check();
    if (p.services.quitRequested()) break;
    session.setVSync(p.services.vSyncCount);

    if (!session.drawable()) {
      // Minimised or zero-sized: nothing to draw; sleep until an event or a tenth of a second.
      session.pollEvents(kMinimisedWaitSeconds);
      continue;
    }
    // The picture is taken at unscaled time, the script's clock, so a paused program still gets it;
    // its frame is drawn at the window's full size with the best multisampling there is, or, with
    // --screenshot-live, as the window shows every other frame.
    const bool shoot = s.screenshotAt && p.time.unscaledTime() >= *s.screenshotAt;
    session.render(shoot && !s.screenshotLive, shoot);
    if (shoot) {
      std::vector<std::uint8_t> pixels;
      int pw = 0, ph = 0;
      if (!session.readPixels(pixels, pw, ph) || !writePng(s.screenshotFile, pixels, pw, ph, error)) {
        std::fprintf(stderr, "chakra-room: screenshot: %s\n",
                     error.empty() ? "cannot read the frame" : error.c_str());
        status = 1;
      }
      shot = true;
      p.services.quit();
      break;
    }
    session.present();
    if (!shown) {
      shown = true;
      // The time is the machine's, not the program's: a run on fixed steps leaves it out of the
      // trace, which then repeats exactly.
      char line[96];
      if (fixedStep)
        std::snprintf(line, sizeof line, "Desktop: first frame shown");
      else
        std::snprintf(line, sizeof line, "Desktop: first frame shown %.3f s after start",
                      std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count());
      p.log(line);
    }

    // Keep to the frame rate asked for even where vertical sync does nothing (a virtual display).
    // With --fps, F frames a second on a schedule from the first, each 1/F s of program time: the
    // program keeps to the clock, and so to its sound.
    // The schedule runs on the sound device's clock where there is one, so that a recording of
    // the sound keeps step with the trace even where the device's pace is not quite the machine's;
    // the log says where the device's first sample lies in program time.
    const int fps = p.services.targetFrameRate > 0 ? p.services.targetFrameRate : kDefaultFrameRate;
    // A stall of over a second, or a change of clock (a sound device that stopped), starts the
    // schedule again from here.
    if (fixedStep && (frame == 1 || std::fabs(paceClock() - (paceFrom + double(frame) * fixedStep)) > 1.0)) {
      paceFrom = paceStart - double(frame - 1) * fixedStep;
      if (double sound = 0; session.soundClock(sound)) {
        char line[96];
        std::snprintf(line, sizeof line, "Desktop: the sound device's first sample at program time %.4f s",
                      double(fixedStep) - paceFrom);
        p.logMachine(line);
      }
    }
    const double rest =
        fixedStep ? paceFrom + double(frame) * fixedStep - paceClock() : frameStart + 1.0 / fps - session.now();
    if (rest > kSleepSlackSeconds) session.sleep(rest);
  }
  if (s.screenshotAt && !shot) {
    std::fprintf(
        stderr,
        "chakra-room: screenshot: the run ended at %.3f s, before --screenshot-at %g; no picture written\n",
        p.time.unscaledTime(), *s.screenshotAt);
    status = 1;
  }
  // The window is remembered as it was left: its size out of full screen, and whether it was.
  if (in.remembered) {
    session.windowState(in.remembered->windowWidth, in.remembered->windowHeight, in.remembered->fullscreen);
    rememberRun(*app, in);
  }
  session.detach();
  if (!in.files.finish()) status = 1;
  return status;
}

}  // namespace cr

#else  // no desktop libraries in this build

namespace cr {

int runDesktop(const Settings&, const AppConfig&) {
  std::fprintf(stderr, "chakra-room: this build has no desktop runtime; use --headless\n");
  return 2;
}

}  // namespace cr

#endif

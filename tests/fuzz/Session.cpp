/*
 * Plays one fuzz input against a freshly built App. The first byte seeds it and the second picks
 * platform and headset; the rest is read in pairs, an op and an arg, and each pair drives one
 * frame with the Action as its input. Loop and Action share one byte cursor, so an action that
 * takes an extra byte shifts where the next pair begins. The invariants are checked after each
 * frame, and the first that fails aborts the process, which is how libFuzzer learns of a bad
 * input.
 */
#include "fuzz/Session.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "app/App.h"
#include "app/FrameLoop.h"
#include "app/Script.h"
#include "chakra/CentreCycle.h"
#include "components/AppConfig.h"

namespace cr::fuzz {

namespace {

[[noreturn]] void broken(const char* what, double value) {
  std::fprintf(stderr, "invariant broken: %s (%g)\n", what, value);
  std::abort();
}

bool finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool finite(Quaternion q) {
  return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}
bool finite(Colour c) {
  return std::isfinite(c.r) && std::isfinite(c.g) && std::isfinite(c.b) && std::isfinite(c.a);
}

void checkInvariants(App& app) {
  const CentreCycle& c = app.cycle;
  if (c.centre() < 1 || c.centre() > 7) broken("Chakra.centerNum in 1..7", c.centre());
  const float n = c.awareness().number;
  // The range test is negated so that NaN is caught too: comparisons with NaN are false, so the
  // negation is true. 4.5 lies in the range but differs from its floor, 4, and fails as well.
  if (!(n >= -3 && n <= 9) || n != std::floor(n)) broken("Chakra.chakraNum a whole number in -3..9", n);
  const float ts = app.platform.time.timeScale();
  if (ts != 0.0f && ts != 1.0f) broken("time scale 0 or 1", ts);
  for (const auto& n : app.platform.scene.nodes()) {
    if (!finite(n->localPosition) || !finite(n->localRotation) || !finite(n->localScale))
      broken("finite transform", 0);
    if (n->drawable && !finite(n->drawable->material.colour)) broken("finite drawable colour", 0);
    if (n->light && (!finite(n->light->colour) || !std::isfinite(n->light->intensity)))
      broken("finite light", 0);
    if (n->text && !finite(n->text->colour)) broken("finite text colour", 0);
  }
  if (SkyMaterial* sky = app.platform.scene.skyMaterial())
    for (auto& [k, v] : sky->colours)
      if (!finite(v)) broken("finite sky colour", 0);
  if (!finite(app.platform.scene.ambient())) broken("finite ambient", 0);
}

// A cursor over bytes it does not own. Past the end next() gives 0 without moving, so an input cut
// in the middle of an action still yields a complete one.
struct Bytes {
  const std::uint8_t* p;
  std::size_t n, i = 0;
  bool more() const { return i < n; }
  std::uint8_t next() { return i < n ? p[i++] : 0; }
};

// A frame's input: the action of two bytes (and a few more for some), taken in the frame.
struct Action final : FrameInput {
  // Collects the controls once, so it must be built after the scene is filled; nodes added later
  // are not picked.
  Action(Bytes& bytes, const Scene& scene)
      : in(bytes), pause(scene.find("BtnPause")), restart(scene.find("BtnRestart")) {
    for (const auto& n : scene.nodes()) {
      if (n->button) buttons.emplace_back(n.get());
      if (n->dropdown) dropdowns.emplace_back(n.get());
      if (n->toggle) toggles.emplace_back(n.get());
    }
  }
  Bytes& in;
  std::vector<Node> buttons, dropdowns, toggles;  // every control of the scene, shown or hidden
  Node pause, restart;
  std::uint8_t op = 0, arg = 0;
  void gather(Platform& p) override {
    // The high five bits choose the action, while op % 6 in runSession chooses the frame time: op
    // 74 gives 74 >> 3 = 9, a click, in a frame of 1/60 s.
    switch ((op >> 3) % 11) {
      case 0:
      case 8:
        break;  // a plain frame, or the first of a burst
      case 1:
        if (!buttons.empty()) buttons[arg % buttons.size()].button().click();
        break;
      case 2:
        if (!dropdowns.empty())
          dropdowns[arg % dropdowns.size()].dropdown().setValue(static_cast<int>(in.next()) - 8);
        break;
      case 3:
        if (!toggles.empty()) toggles[arg % toggles.size()].toggle().setIsOn(arg & 1);
        break;
      case 4:
        p.input.pressKey(arg & 1 ? Key::Back : Key::Escape);
        break;
      case 5:
        p.input.setAxis(arg & 1 ? Axis::Vertical : Axis::Horizontal, static_cast<float>(arg % 3) - 1.0f);
        break;
      case 6:
        pause.button().click();
        break;
      case 7:
        restart.button().click();
        break;
      case 9: {  // a click anywhere on the layout (and a little past it), as a script's or a mouse's
        ScriptLine l;
        l.verb = "click";
        // x runs from -40 to 2000 and y from -60 to 1215; arg 125 and a next byte of 120 click at
        // 960 540.
        l.value = std::to_string(static_cast<int>(arg) * 8 - 40) + " " +
                  std::to_string(static_cast<int>(in.next()) * 5 - 60);
        ScriptPlayer::act(p, l);
        break;
      }
      case 10: {  // a key, the program's shortcuts and the keyboard's navigation among them
        static const char* kKeys[] = {
            "Tab", "Shift+Tab", "Enter", "Space", "Up", "Down", "Left", "Right",  "W",        "A",       "S",
            "D",   "Escape",    "Back",  "F11",   "M",  "H",    "?",    "PageUp", "PageDown", "Nonsense"};
        ScriptLine l;
        l.verb = "key";
        l.target = kKeys[arg % std::size(kKeys)];
        ScriptPlayer::act(p, l);
        break;
      }
    }
  }
};

}  // namespace

int runSession(const std::uint8_t* data, std::size_t size) {
  AppConfig config;
  config.seed = size > 0 ? data[0] : 1;
  config.assetsDir = CHAKRA_FUZZ_ASSETS_DIR;
  config.helpSite = "https://help.example.org";
  config.hmd = size > 1 && (data[1] & 0x80);
  static const PlatformId kPlatforms[] = {PlatformId::Linux,   PlatformId::Windows, PlatformId::MacOS,
                                          PlatformId::Android, PlatformId::IPhone,  PlatformId::TvOS,
                                          PlatformId::Other};
  // The whole second byte picks the platform while its top bit also turns the headset on: 0x80 is
  // 128 and 128 % 7 = 2, so macOS with a headset.
  config.platform = kPlatforms[(size > 1 ? data[1] : 0) % 7];
  auto app = std::make_unique<App>(config);
  app->start();

  static const float kFrameTimes[] = {0.0f, 1e-4f, 1.0f / 60.0f, 1.0f / 30.0f, 1.0f / 3.0f, 2.0f};
  Bytes in{data, size, 2};
  Action action(in, app->platform.scene);
  int frames = 0;
  // The session is the bytes' actions; frames run between them, and at least a few at the end.
  while (in.more() && frames < 20000) {
    action.op = in.next();
    action.arg = in.next();
    runFrame(*app, kFrameTimes[action.op % 6], &action);
    checkInvariants(*app);
    ++frames;
    if ((action.op >> 3) % 11 == 8) {  // a burst of frames: long enough for periods to end
      // Up to 255 * 4 = 1020 frames without input, 17 seconds of program time. The limit of 20000
      // is tested only between actions, so a burst can carry the count past it.
      for (int k = 0; k < action.arg * 4; ++k) {
        runFrame(*app, 1.0f / 60.0f);
        checkInvariants(*app);
        ++frames;
      }
    }
  }
  return frames;
}

}  // namespace cr::fuzz

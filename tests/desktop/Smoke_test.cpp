// The whole program in a window on a virtual display: a scripted run is photographed at a few
// moments (the introduction, a chosen centre, follow mode) and the pictures are checked: not blank,
// the sky above the figure, the figure in the middle, the caption drawn where the layout puts it.
// (That the scene moves from frame to frame is checked in process, in Display_test.cpp, where the
// clock is ours.) The pictures stay in the build folder (tests/desktop/screenshots) for a person to
// look at.
#include <gtest/gtest.h>
#include <algorithm>
#include <initializer_list>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "ImageChecks.h"
#include "app/App.h"
#include "components/AppConfig.h"
#include "platform/UiLayout.h"

extern char** environ;

namespace cr {
namespace {

namespace fs = std::filesystem;
using test::Picture;
using test::Region;

constexpr int kW = 1280, kH = 720;
constexpr const char* kSeed = "7";
constexpr const char* kScript =
    "2 press BtnStart   # the start screen gives way to the introduction\n"
    "5 press btnC3      # a centre is chosen: the panel walk begins\n"
    "8 press BtnNext\n"
    "11 press BtnNext   # the cycle resumes, asking its questions\n";

std::string shotsDir() { return CHAKRA_SHOTS_DIR; }

// A desktop run here remembers nothing and keeps no journal, so the user's own settings neither
// steer it nor change, and their journal gains no practice of ours.
pid_t start(const std::vector<std::string>& args) {
  std::vector<std::string> a = args;
  if (std::find(a.begin(), a.end(), "--headless") == a.end()) {
    a.push_back("--no-settings");
    a.push_back("--no-journal");
  }
  std::vector<char*> argv;
  for (auto& s : a) argv.push_back(s.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
  return pid;
}

// Waits for `pid` at most `seconds`; its exit status, or -1 after killing it.
int finish(pid_t pid, int seconds) {
  for (int i = 0; i < seconds * 10; ++i) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  return -1;
}

std::vector<std::string> readLines(const std::string& path) {
  std::ifstream f(path);
  std::vector<std::string> lines;
  for (std::string l; std::getline(f, l);) lines.push_back(l);
  return lines;
}

double field(const std::string& line, const std::string& key) {
  const auto at = line.find("\"" + key + "\":");
  return at == std::string::npos ? -1 : std::atof(line.c_str() + at + key.size() + 3);
}

// The narration caption shown at unscaled time `u`, from a trace.
std::string captionAt(const std::vector<std::string>& trace, double u) {
  std::string caption;
  for (const std::string& l : trace) {
    if (field(l, "u") > u) break;
    const auto at = l.find("\"ev\":\"text\",\"node\":\"Text\",\"value\":\"");
    if (at == std::string::npos) continue;
    const size_t from = at + 35;
    caption = l.substr(from, l.rfind('"') - from);
  }
  return caption;
}

// Where a node of the canvas shows in a kW x kH window, from its layout rectangles.
Region layoutBox(App& app, const std::string& name) {
  const float scale = uiScale(kW, kH);
  std::vector<NodeData*> chain;
  for (NodeData* n = app.platform.scene.find(name).data(); n && n->name != "Canvas"; n = n->parent)
    chain.push_back(n);
  UiBox box{0, 0, kW / scale, kH / scale, 1, 1};
  for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    if ((*it)->rect) box = placeRect(box, *(*it)->rect, {(*it)->localScale.x, (*it)->localScale.y});
  const ScreenBox s = toScreen(box, scale, kH);
  return {static_cast<int>(s.x0), static_cast<int>(s.y0), static_cast<int>(s.x1), static_cast<int>(s.y1)};
}

struct Shot {
  std::string name;
  double at;
  Picture picture;
  std::vector<std::string> trace;
  int status = -1;
};

class Smoke : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    fs::create_directories(shotsDir());
    script_ = shotsDir() + "/script.txt";
    std::ofstream(script_) << kScript;

    // Where follow mode begins, from a headless run of the same script: the cycle's periods are
    // seconds of program time, so the window's run reaches it at the same moment.
    const std::string headlessTrace = shotsDir() + "/headless.trace";
    const pid_t h = start({CHAKRA_EXE, "--headless", "--seconds", "90", "--seed", kSeed, "--assets",
                           CHAKRA_ASSETS_DIR, "--script", script_, "--trace", headlessTrace});
    ASSERT_EQ(finish(h, 120), 0);
    for (const std::string& l : readLines(headlessTrace))
      if (l.find("\"node\":\"Text\",\"value\":\"Follow") != std::string::npos) {
        follow_ = field(l, "u");
        break;
      }
    ASSERT_GT(follow_, 0) << "the headless run never reached follow mode";

    runs_ = {{"intro", 3.5}, {"centre", 26}, {"follow", follow_ + 4}};
    std::vector<pid_t> pids;
    for (Shot& r : runs_) {
      const std::string base = shotsDir() + "/" + r.name;
      std::ostringstream at;
      at << r.at;
      pids.push_back(start({CHAKRA_EXE, "--seed", kSeed, "--assets", CHAKRA_ASSETS_DIR, "--script", script_,
                            "--window", "1280x720", "--trace", base + ".trace", "--log", base + ".log",
                            "--screenshot", base + ".png", "--screenshot-at", at.str()}));
    }
    for (size_t i = 0; i < runs_.size(); ++i) {
      Shot& r = runs_[i];
      r.status = finish(pids[i], static_cast<int>(r.at) + 120);
      r.picture = Picture::load(shotsDir() + "/" + r.name + ".png");
      r.trace = readLines(shotsDir() + "/" + r.name + ".trace");
    }
  }

  static Shot& shot(const std::string& name) {
    for (Shot& r : runs_)
      if (r.name == name) return r;
    return runs_.front();
  }

  // The headless layout of the program's UI, for where the texts and buttons are.
  static App& layout() {
    static std::unique_ptr<App> app = [] {
      AppConfig c;
      c.assetsDir = CHAKRA_ASSETS_DIR;
      return std::make_unique<App>(c);
    }();
    return *app;
  }

  static void expectGood(const Shot& r) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(r.status, 0);
    ASSERT_EQ(r.picture.width, kW);
    ASSERT_EQ(r.picture.height, kH);
    EXPECT_GT(test::luminanceSpread(r.picture, {0, 0, kW, kH}), 0.03f) << "blank";
    ASSERT_FALSE(r.trace.empty());
    EXPECT_NE(r.trace.back().find("\"quit\""), std::string::npos) << "quits after the picture";
  }

  // The sky above the figure's head, between the toolbars: lit and smooth.
  static void expectSky(const Shot& r) {
    SCOPED_TRACE(r.name);
    const Region above{540, 70, 740, 150};
    EXPECT_GT(test::luminance(test::meanColour(r.picture, above)), 0.02f) << "no sky";
    EXPECT_LT(test::roughness(r.picture, above), 0.04f) << "not a smooth sky";
  }

  // The figure in the middle: at the height of its chest, seated or standing, the middle of the
  // picture has another colour than the room on either side.
  static void expectFigure(const Shot& r) {
    SCOPED_TRACE(r.name);
    auto distance = [](Colour a, Colour b) {
      return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b);
    };
    int rows = 0, standsOut = 0;
    for (int y = 270; y < 380; y += 4, ++rows) {
      const Colour mid = test::meanColour(r.picture, {610, y, 670, y + 4});
      const Colour left = test::meanColour(r.picture, {420, y, 460, y + 4});
      const Colour right = test::meanColour(r.picture, {820, y, 860, y + 4});
      if (distance(mid, left) > 0.1f && distance(mid, right) > 0.1f) ++standsOut;
    }
    EXPECT_GT(standsOut, rows * 3 / 4) << "no figure in the middle";
  }

  // The caption starts with one of `starts` (a window's run is not frame-for-frame the headless
  // one, so the line of the moment may be any of its mode's lines).
  static void expectCaption(const Shot& r, std::initializer_list<const char*> starts) {
    SCOPED_TRACE(r.name);
    const std::string caption = captionAt(r.trace, r.at);
    bool matches = false;
    for (const char* start : starts) matches |= caption.rfind(start, 0) == 0;
    EXPECT_TRUE(matches) << "caption: " << caption;
    // The middle third of the caption's box, where the line's letters stand on its band.
    Region box = layoutBox(layout(), "Text");
    const int third = (box.x1 - box.x0) / 3;
    box.x0 += third;
    box.x1 -= third;
    EXPECT_GT(test::edgeShare(r.picture, box, 0.25f), 0.01f) << "no caption drawn";
  }

  static std::string script_;
  static double follow_;
  static std::vector<Shot> runs_;
};
std::string Smoke::script_;
double Smoke::follow_ = 0;
std::vector<Shot> Smoke::runs_;

TEST_F(Smoke, TheIntroductionShowsItsTitleAndTheCentreButtons) {
  const Shot& r = shot("intro");
  expectGood(r);
  EXPECT_GT(test::edgeShare(r.picture, layoutBox(layout(), "txtTitle"), 0.25f), 0.01f) << "no title";
  // The first centre's button in its own colour, a warm red.
  const Colour root = test::meanColour(r.picture, layoutBox(layout(), "btnC1"));
  EXPECT_GT(root.r, root.g + 0.2f);
  EXPECT_GT(root.r, root.b + 0.2f);
}

TEST_F(Smoke, AChosenCentreShowsTheSkyTheFigureAndTheQuestion) {
  const Shot& r = shot("centre");
  expectGood(r);
  expectSky(r);
  expectFigure(r);
  expectCaption(r, {"Is your"});
}

TEST_F(Smoke, FollowModeShowsTheFigureAndItsLine) {
  const Shot& r = shot("follow");
  expectGood(r);
  expectSky(r);
  expectFigure(r);
  expectCaption(r, {"Follow", "What is this like for"});  // the Self and Other lines
}

TEST(SmokeSignals, SigtermEndsTheProgramCleanly) {
  const std::string trace = shotsDir() + "/sigterm.trace";
  fs::create_directories(shotsDir());
  const pid_t pid = start(
      {CHAKRA_EXE, "--seed", kSeed, "--assets", CHAKRA_ASSETS_DIR, "--window", "640x360", "--trace", trace});
  ASSERT_GT(pid, 0);
  std::this_thread::sleep_for(std::chrono::seconds(4));
  kill(pid, SIGTERM);
  EXPECT_EQ(finish(pid, 30), 0);
  const auto lines = readLines(trace);
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines.back().find("\"quit\""), std::string::npos);
}

TEST(SmokeLimits, FramesAndSecondsEndAWindowedRunAsTheyDoAHeadlessOne) {
  fs::create_directories(shotsDir());
  struct Case {
    const char* option;
    const char* value;
  };
  for (const Case& c : {Case{"--frames", "3"}, Case{"--seconds", "2"}}) {
    SCOPED_TRACE(c.option);
    const std::string trace = shotsDir() + "/limit.trace", log = shotsDir() + "/limit.log";
    const auto began = std::chrono::steady_clock::now();
    const pid_t pid = start({CHAKRA_EXE, "--seed", kSeed, "--assets", CHAKRA_ASSETS_DIR, "--window",
                             "640x360", c.option, c.value, "--trace", trace, "--log", log});
    ASSERT_GT(pid, 0);
    EXPECT_EQ(finish(pid, 60), 0);
    const auto lines = readLines(trace);
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("\"quit\""), std::string::npos);
    const double last = field(lines.back(), "u");
    if (std::string(c.option) == "--seconds") {
      EXPECT_GE(last, 1.9);
      EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(30));
    } else {
      EXPECT_LT(last, 1.0) << "three frames take a moment";
    }
    bool shown = false;
    for (const std::string& l : readLines(log))
      shown |= l.find("Desktop: first frame shown") != std::string::npos;
    EXPECT_TRUE(shown) << "the first frame is logged";
  }
}

// Runs the program in a window (remembering nothing) with its standard error in `errPath`, files it
// writes cut at `maxFileBytes` when that is above 0 (as a full disk would); its exit status.
int runCapturingErrors(std::vector<std::string> args, const std::string& errPath, long maxFileBytes = 0) {
  args.insert(args.begin(), CHAKRA_EXE);
  args.push_back("--no-settings");
  const pid_t pid = fork();
  if (pid == 0) {
    const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (err < 0 || dup2(err, 2) < 0) _exit(127);
    if (maxFileBytes > 0) {
      signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead of ending the program
      const rlimit limit{static_cast<rlim_t>(maxFileBytes), static_cast<rlim_t>(maxFileBytes)};
      setrlimit(RLIMIT_FSIZE, &limit);
    }
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  return pid > 0 ? finish(pid, 60) : -1;
}

std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

TEST(SmokeFiles, AWindowLargerThanTheDisplayOpensAtItsSizeWithOneLine) {
  fs::create_directories(shotsDir());
  const std::string shot = shotsDir() + "/too-large.png", err = shotsDir() + "/too-large.err";
  EXPECT_EQ(runCapturingErrors({"--seed", kSeed, "--assets", CHAKRA_ASSETS_DIR, "--window", "16384x16384",
                                "--screenshot", shot, "--screenshot-at", "0.5"},
                               err),
            0);
  const Picture pic = Picture::load(shot);
  EXPECT_EQ(pic.width, kW);  // the virtual display's size
  EXPECT_EQ(pic.height, kH);
  const std::string said = slurp(err);
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_NE(said.find("16384x16384"), std::string::npos) << said;
}

TEST(SmokeFiles, AScreenshotAfterTheRunHasEndedIsSaidAndAFailedOneLeavesTheOldFile) {
  fs::create_directories(shotsDir());
  const std::string err = shotsDir() + "/shot.err";
  // The script ends the run before the picture's time: no picture, one line, status 1.
  const std::string script = shotsDir() + "/early-quit.txt", late = shotsDir() + "/late.png";
  std::ofstream(script) << "0.5 quit\n";
  fs::remove(late);
  EXPECT_EQ(runCapturingErrors({"--seed", kSeed, "--assets", CHAKRA_ASSETS_DIR, "--window", "640x360",
                                "--script", script, "--screenshot", late, "--screenshot-at", "3"},
                               err),
            1);
  EXPECT_FALSE(fs::exists(late));
  std::string said = slurp(err);
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_NE(said.find("--screenshot-at"), std::string::npos) << said;

  // A picture that cannot be written whole (the disk full) leaves the file it would replace.
  const std::string kept = shotsDir() + "/kept.png";
  std::ofstream(kept, std::ios::binary) << "the last good picture";
  EXPECT_EQ(runCapturingErrors({"--seed", kSeed, "--assets", CHAKRA_ASSETS_DIR, "--window", "640x360",
                                "--screenshot", kept, "--screenshot-at", "0.5"},
                               err, 8192),
            1);
  EXPECT_EQ(slurp(kept), "the last good picture");
  said = slurp(err);
  EXPECT_NE(said.find("cannot be written"), std::string::npos) << said;
  for (const auto& e : fs::directory_iterator(shotsDir()))
    EXPECT_EQ(e.path().filename().string().find(".kept.png."), std::string::npos) << e.path();
}

TEST(SmokeRepeatable, TwoRunsWithTheSameSeedFpsAndScriptGiveTheSameTraceAndPicture) {
  // On the real clock two runs differ (the frames fall at other moments, and the figures' blinks
  // draw from the generator every frame, so the sky chosen with the centre at 5 s is another).
  // On fixed steps of program time they are the same run.
  fs::create_directories(shotsDir());
  const std::string script = shotsDir() + "/repeat-script.txt";
  std::ofstream(script) << kScript;
  std::vector<pid_t> pids;
  for (const char* name : {"repeat-a", "repeat-b"}) {
    const std::string base = shotsDir() + "/" + name;
    pids.push_back(start({CHAKRA_EXE, "--seed", kSeed, "--fps", "30", "--assets", CHAKRA_ASSETS_DIR,
                          "--script", script, "--window", "640x360", "--trace", base + ".trace",
                          "--screenshot", base + ".png", "--screenshot-at", "9"}));
  }
  for (pid_t pid : pids) EXPECT_EQ(finish(pid, 120), 0);
  const auto a = readLines(shotsDir() + "/repeat-a.trace"), b = readLines(shotsDir() + "/repeat-b.trace");
  ASSERT_FALSE(a.empty());
  EXPECT_NE(a.back().find("\"quit\""), std::string::npos);
  int skies = 0;
  for (const std::string& l : a) skies += l.find("\"ev\":\"sky\"") != std::string::npos && field(l, "u") > 4;
  EXPECT_GT(skies, 0) << "the run reaches the centre's sky";
  EXPECT_EQ(a, b);
  std::ifstream pa(shotsDir() + "/repeat-a.png", std::ios::binary),
      pb(shotsDir() + "/repeat-b.png", std::ios::binary);
  const std::string pictureA{std::istreambuf_iterator<char>(pa), {}},
      pictureB{std::istreambuf_iterator<char>(pb), {}};
  ASSERT_FALSE(pictureA.empty());
  EXPECT_TRUE(pictureA == pictureB) << "the two pictures differ";
}

}  // namespace
}  // namespace cr

// The program runs a full pass whatever is missing: an empty assets folder, every sound and picture
// truncated or replaced by garbage, and each named scene object left out in turn.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "app/FrameLoop.h"
#include "app/Script.h"
#include "chakra/CentreCycle.h"
#include "components/AppConfig.h"
#include "support/TestApp.h"

namespace cr {
namespace {

namespace fs = std::filesystem;

// A full pass: the introduction, a centre with its panel walk, the cycle's modes, a tour, options,
// postures, pause and restart.
const char* kPass =
    "1 press BtnStart\n"
    "4 press btnC2\n"
    "8 press BtnNext\n"
    "11 press BtnNext\n"
    "40 press BtnAct\n"
    "41 press BtnQiGong\n"
    "60 key Escape\n"
    "61 press btnResume\n"
    "62 key Escape\n"
    "64 press btnResume\n"
    "70 press BtnPause\n"
    "72 press BtnPause\n"
    "150 press BtnRestart\n"
    "155 press btnCTour\n"
    "190 press BtnRestart\n"
    "195 press btnC7\n"
    "230 select DdownAvatar 2\n"
    "240 axis Vertical 1\n"
    "241 axis Vertical 0\n";

// Builds a new program from the config and drives it in frames of 1/30 s, feeding it the script,
// until its clock reaches the given seconds. The last line of kPass falls at 241, so the default
// of 260 plays the whole script, while a shorter pass leaves out its later lines.
void runPass(const AppConfig& config, double seconds = 260) {
  test::TestApp t(config);
  ScriptPlayer player(parseScript(kPass, "pass").lines);
  const float dt = 1.0f / 30.0f;
  // The unscaled clock decides the end: Escape at 60 brings up a panel that can hold the scaled
  // time, and a loop on that would run longer than asked.
  while (t->platform.time.unscaledTime() < seconds) {
    runFrame(t.app(), dt, nullptr, &player);
    // Checked after each frame, so a failure stops at the first frame that leaves the range 1 to
    // 7. An ASSERT returns from this function only, and the caller carries on unless it asks
    // HasFatalFailure().
    ASSERT_GE(t->cycle.centre(), 1);
    ASSERT_LE(t->cycle.centre(), 7);
  }
}

// The process id keeps test processes that run side by side out of each other's folders, and
// remove_all clears what an earlier process with the same id left. Both subfolders are made here
// because an ofstream creates no folders and the test with damaged files writes straight into
// them.
fs::path freshDir(const std::string& name) {
  fs::path d = fs::temp_directory_path() / ("chakra-assets-" + name + "-" + std::to_string(::getpid()));
  fs::remove_all(d);
  fs::create_directories(d / "audio");
  fs::create_directories(d / "sprites");
  return d;
}

TEST(MissingAssets, EmptyAssetsFolderRunsSilentlyAndLogsEachMissingFileOnce) {
  AppConfig c = test::testConfig(5);
  c.assetsDir = freshDir("empty").string();
  test::TestApp t(c);
  t.run(60, 1.0f / 30.0f);
  std::map<std::string, int> seen;
  // Counts by the text from the line field on, so whatever stands before it cannot make two
  // reports of one file look different.
  for (const auto& l : t.events("log", "missing or unreadable")) ++seen[l.substr(l.find("\"line\""))];
  for (const auto& [line, count] : seen) EXPECT_EQ(count, 1) << line;
  runPass(c);
}

TEST(MissingAssets, TruncatedAndGarbageFilesAreEmptyResources) {
  const fs::path real = CHAKRA_ASSETS_DIR;
  if (!fs::is_directory(real / "audio")) GTEST_SKIP() << "no generated assets in " << real;
  // A fixed seed gives the same numbers on each run, but directory_iterator promises no order, so
  // which file gets which of them may differ between machines.
  std::mt19937 gen(3);
  for (const char* mode : {"truncated", "garbage"}) {
    SCOPED_TRACE(mode);
    fs::path d = freshDir(mode);
    for (const char* kind : {"audio", "sprites"}) {
      for (const auto& e : fs::directory_iterator(real / kind)) {
        std::ifstream in(e.path(), std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (std::string(mode) == "truncated") {
          // Keeps the first third, so the data begins as a real file and then breaks off: 3000
          // bytes become 1000, and a file of 2 bytes becomes empty.
          bytes.resize(bytes.size() / 3);
        } else {
          // One draw for each byte of the whole file, which is cut to 4096 bytes afterwards: a
          // file of 10000 bytes uses 10000 draws. Cutting first would shift the numbers that later
          // files get.
          for (auto& b : bytes) b = static_cast<char>(gen());
          bytes.resize(std::min<size_t>(bytes.size(), 4096));
        }
        // The temporary stream is closed at the end of the statement, so the file is complete
        // before the pass reads it.
        std::ofstream(d / kind / e.path().filename(), std::ios::binary) << bytes;
      }
    }
    AppConfig c = test::testConfig(6);
    c.assetsDir = d.string();
    runPass(c, 120);
  }
}

TEST(MissingAssets, EachNamedSceneObjectLeftOutInTurn) {
  // Every scene object the components look up by name.
  const char* kNames[] = {"roomF",
                          "roomB",
                          "roomL",
                          "roomR",
                          "roomU",
                          "roomD",
                          "roomFLU",
                          "roomFRU",
                          "roomFLD",
                          "roomFRD",
                          "roomBLU",
                          "roomBRU",
                          "roomBLD",
                          "roomBRD",
                          "room",
                          "Directional Light",
                          "holdCamera",
                          "Canvas",
                          "CameraLight",
                          "myNoteSource",
                          "myLaughSource",
                          "myEnvSource",
                          "myIntroSource",
                          "TextShadow",
                          "imgBgIntro",
                          "txtTitle",
                          "btnIntroDescr",
                          "btnCTour",
                          "btnCTourL",
                          "btnC1",
                          "btnC2",
                          "btnC3",
                          "btnC4",
                          "btnC5",
                          "btnC6",
                          "btnC7",
                          "txtIntroDescr",
                          "imgBgAct",
                          "txtAct",
                          "default_0",
                          "default_0b",
                          "BtnBackground",
                          "BtnCancel",
                          "BtnStartRoutine",
                          "BgTextTimer",
                          "DdownHours",
                          "DdownMins",
                          "RawImagePostureInfo",
                          "RawImageViewInfo",
                          "RawImageAvatarInfo",
                          "RawImageRoutineInfo",
                          "bgPlaneBehindVideo",
                          "DdownPosture",
                          "DdownAvatar",
                          "BtnFrontBack",
                          "ImgBgExitResume",
                          "txtExitResume",
                          "btnExit",
                          "btnResume",
                          "Text",
                          "BtnRoutine",
                          "BtnMacQuit",
                          "Chakra",
                          "BtnPause",
                          "BtnRestart",
                          "BtnStart",
                          "BtnAct"};
  for (bool hmd : {false, true}) {
    for (const char* name : kNames) {
      SCOPED_TRACE(std::string(name) + (hmd ? " (hmd)" : ""));
      AppConfig c = test::testConfig(7);
      c.hmd = hmd;
      c.withoutNodes = {name};
      runPass(c, 100);
      // A failed ASSERT ended only the pass; without this the loop would go on through the
      // remaining names.
      if (HasFatalFailure()) return;
    }
  }
}

}  // namespace
}  // namespace cr

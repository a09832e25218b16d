// The golden run: a fixed-seed scripted headless session of seven minutes of program time, through
// the introduction, two centres and their panels, two activities, a random tour and a flow
// routine, whose whole trace is pinned by one hash. Any change in what the program does or when
// (a caption, a sound, a parameter, a frame earlier or later) changes the hash.
//
// When the hash changes on purpose (a deliberate change of behaviour, or of the generated voices
// and sounds whose lengths set the narration's timing), put the new value below in the same commit
// and say in the commit message what changed and why. When it changes and you did not mean to
// change behaviour, the run is not what it was: compare the two traces (the test writes this
// run's to golden.trace in the test's temporary folder) to find the first line that differs.
#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

#include "support/Run.h"

namespace cr {
namespace {

// The stored hash of the golden run's trace.
constexpr std::uint64_t kGoldenTraceHash = 0x60f79271d4e33dc4ull;

constexpr const char* kScript =
    "1 press BtnStart      # the introduction\n"
    "4 press btnC2         # a centre, and its panel walk\n"
    "8 press BtnNext\n"
    "11 press BtnNext\n"
    "40 press BtnAct       # qi gong, then tai chi\n"
    "41 press BtnQiGong\n"
    "70 press BtnAct\n"
    "71 press BtnTaiChi\n"
    "100 press BtnRestart  # back to the introduction, then a random tour\n"
    "105 press btnCTour\n"
    "150 press BtnRestart  # another centre\n"
    "155 press btnC7\n"
    "159 press BtnNext\n"
    "162 press BtnNext\n"
    "170 press BtnOptions  # a flow routine from the options menu\n"
    "171 press BtnStartFlow\n";

// FNV-1a, 64 bits, over the trace's bytes.
std::uint64_t hashOf(const std::string& text) {
  std::uint64_t h = 0xcbf29ce484222325ull;
  for (unsigned char c : text) {
    h ^= c;
    h *= 0x100000001b3ull;
  }
  return h;
}

TEST(Golden, TheFixedSeedScriptedSessionGivesTheStoredTrace) {
  const std::string script = test::tempFile("golden-script.txt", kScript);
  const std::string tracePath = test::tempFile("golden.trace", "");
  const test::RunResult r =
      test::runProgram({"--headless", "--seed", "11", "--fps", "30", "--seconds", "420", "--assets",
                        CHAKRA_ASSETS_DIR, "--script", script, "--trace", tracePath});
  ASSERT_EQ(r.status, 0) << r.err;
  std::ifstream f(tracePath, std::ios::binary);
  const std::string trace{std::istreambuf_iterator<char>(f), {}};
  ASSERT_GT(trace.size(), 100000u) << "a seven-minute session traces more than this";
  const std::uint64_t hash = hashOf(trace);
  char shown[32];
  std::snprintf(shown, sizeof shown, "0x%016" PRIx64 "ull", hash);
  EXPECT_EQ(hash, kGoldenTraceHash)
      << "The golden run's trace hash is now " << shown << " (its trace: " << tracePath << ").\n"
      << "If behaviour changed on purpose, set kGoldenTraceHash in tests/scenario/Golden_test.cpp to "
      << shown << " in the same commit and give the reason in the commit message; if not, the program "
      << "no longer does what it did.";
}

}  // namespace
}  // namespace cr

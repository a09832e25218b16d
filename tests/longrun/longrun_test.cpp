// Twenty-four hours of program time at 60 frames per second, through a script that keeps changing
// what happens: centres, tours, postures, figures, pauses, restarts, the options and the exit panel.
// No crash, and resident memory at the end at most 1.1 times what it was after the first hour.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/FrameLoop.h"
#include "app/Script.h"
#include "chakra/CentreCycle.h"
#include "components/AppConfig.h"

namespace cr {
namespace {

long residentKiB() {
  long pages = 0, resident = 0;
  if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// One hour of varied use, repeated. Times are minutes:seconds into the hour.
std::vector<ScriptLine> hourOfUse(double hourStart) {
  struct Step {
    double at;
    const char* verb;
    const char* target;
    const char* value;
  };
  static const Step kSteps[] = {
      {5, "press", "BtnStart", ""},         {20, "press", "btnC3", ""},
      {90, "press", "BtnAct", ""},          {92, "press", "BtnQiGong", ""},
      {300, "press", "BtnRestart", ""},     {320, "press", "btnCTour", ""},
      {700, "press", "BtnPause", ""},       {760, "press", "BtnPause", ""},
      {900, "press", "BtnRestart", ""},     {915, "press", "btnCTourL", ""},
      {1900, "key", "Escape", ""},          {1905, "press", "btnResume", ""},
      {1910, "press", "BtnRestart", ""},    {1920, "press", "btnC7", ""},
      {1930, "select", "DdownAvatar", "2"}, {1940, "press", "BtnAct", ""},
      {1942, "press", "BtnYoga", ""},       {2400, "press", "BtnAct", ""},
      {2402, "press", "BtnTaiChi", ""},     {2700, "axis", "Vertical", "1"},
      {2702, "axis", "Vertical", "0"},      {2710, "axis", "Horizontal", "-1"},
      {2712, "axis", "Horizontal", "0"},    {2800, "press", "BtnRestart", ""},
      {2810, "press", "BtnQuickstart", ""}, {3200, "press", "BtnRestart", ""},
      {3210, "press", "BtnQuickCalm", ""},  {3500, "select", "DdownAvatar", "0"},
      {3550, "press", "BtnRestart", ""},
  };
  std::vector<ScriptLine> lines;
  for (const Step& s : kSteps) {
    ScriptLine l;
    l.at = hourStart + s.at;
    l.verb = s.verb;
    l.target = s.target;
    l.value = s.value;
    lines.push_back(l);
  }
  return lines;
}

TEST(LongRun, TwentyFourHoursStayUpWithFlatMemory) {
  AppConfig c;
  c.seed = 24;
  c.assetsDir = CHAKRA_ASSETS_DIR;
  c.helpSite = "https://help.example.org";
  auto app = std::make_unique<App>(c);
  app->start();
  long afterFirstHour = 0;
  const float dt = 1.0f / 60.0f;
  for (int hour = 0; hour < 24; ++hour) {
    ScriptPlayer player(hourOfUse(hour * 3600.0));
    for (int f = 0; f < 3600 * 60; ++f) {
      runFrame(*app, dt, nullptr, &player);
      // A quit from the sleep timer or the exit button would end a real run; keep going here.
    }
    ASSERT_GE(app->cycle.centre(), 1);
    ASSERT_LE(app->cycle.centre(), 7);
    if (hour == 0) afterFirstHour = residentKiB();
  }
  const long atEnd = residentKiB();
  std::printf("resident memory: %ld KiB after the first hour, %ld KiB after 24 hours\n", afterFirstHour,
              atEnd);
  EXPECT_LE(static_cast<double>(atEnd), 1.1 * static_cast<double>(afterFirstHour));
}

}  // namespace
}  // namespace cr

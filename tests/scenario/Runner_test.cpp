// The headless runner as a user or another program meets it: the trace, the script, and the
// errors for bad input.
#include <gtest/gtest.h>

#include "support/Json.h"
#include "support/Run.h"

namespace cr {
namespace {

TEST(Runner, HeadlessRunPrintsAValidJsonLinePerEvent) {
  test::RunResult r = test::runProgram({"--headless", "--seconds", "61", "--seed", "1", "--trace", "-"});
  ASSERT_EQ(r.status, 0) << r.err;
  auto lines = r.outLines();
  ASSERT_FALSE(lines.empty());
  double lastF = 0, lastPeriodT = -100;
  int periods = 0;
  for (const auto& l : lines) {
    test::JsonObject o = test::parseJsonObject(l);
    ASSERT_TRUE(o.ok) << l;
    ASSERT_TRUE(o.fields.count("t") && o.fields.count("u") && o.fields.count("f") && o.fields.count("ev"))
        << l;
    EXPECT_GE(o.number("f"), lastF);
    lastF = o.number("f");
    if (o.fields["ev"] == "log" && o.fields["line"].rfind("Chakra Update()", 0) == 0) {
      // Period ends are at least 12 seconds of program time apart.
      EXPECT_GE(o.number("t") - lastPeriodT, 12.0 - 1e-3) << l;
      lastPeriodT = o.number("t");
      ++periods;
    }
  }
  EXPECT_LE(periods, 5);
  EXPECT_LE(lastF, 61 * 60);
}

TEST(Runner, ScriptInputIsTracedAndQuitStopsTheRun) {
  std::string script = test::tempFile("quit.txt", "0.5 press nothingHere\n1.0 key Escape\n2 quit\n");
  test::RunResult r =
      test::runProgram({"--headless", "--seconds", "100", "--seed", "3", "--script", script, "--trace", "-"});
  ASSERT_EQ(r.status, 0) << r.err;
  int inputs = 0;
  double lastU = 0;
  for (const auto& l : r.outLines()) {
    test::JsonObject o = test::parseJsonObject(l);
    ASSERT_TRUE(o.ok) << l;
    lastU = o.number("u");
    if (o.fields["ev"] == "input") {
      ++inputs;
      if (o.fields["verb"] == "press") {
        EXPECT_EQ(o.fields["ignored"], "true");
      }
    }
  }
  EXPECT_EQ(inputs, 3);
  EXPECT_LT(lastU, 2.1);
}

TEST(Runner, BadInputExitsWithStatusTwoAndOneLine) {
  const std::string badScript = test::tempFile("bad.txt", "1 press a\n0.5 jump\n");
  const std::vector<std::vector<std::string>> cases = {
      {"--headless", "--fps", "-3"},
      {"--headless", "--fps", "99999999999"},
      {"--headless", "--unknown"},
      {"--headless", "--script", "/nonexistent/script.txt"},
      {"--headless", "--script", badScript},
      {"--headless", "--assets", "/nonexistent/assets"},
      {"--headless", "--help-site", ""},
      {"--headless", "--help-site", "file:///etc/passwd"},
      {"--headless", "--trace", "/nonexistent/dir/trace.jsonl"},
  };
  for (const auto& args : cases) {
    test::RunResult r = test::runProgram(args);
    EXPECT_EQ(r.status, 2) << args[1] << " " << args.back();
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_EQ(r.out, "");
  }
}

}  // namespace
}  // namespace cr

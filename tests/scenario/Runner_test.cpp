// The headless runner as a user or another program meets it: the trace, the script, and the
// errors for bad input.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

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
    // Several events may share a frame, so the number may repeat but must not fall.
    EXPECT_GE(o.number("f"), lastF);
    lastF = o.number("f");
    if (o.fields["ev"] == "log" && o.fields["line"].rfind("Chakra Update()", 0) == 0) {
      // Period ends are at least 12 seconds of program time apart.
      EXPECT_GE(o.number("t") - lastPeriodT, 12.0 - 1e-3) << l;
      lastPeriodT = o.number("t");
      ++periods;
    }
  }
  // With ends 12 s apart a sixth would come at least 60 s after the first, which fits into 61 s
  // only if the first falls within the opening second.
  EXPECT_LE(periods, 5);
  // No --fps is given, so this holds the default rate to 60 frames a second at most: 61 * 60 =
  // 3660.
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
  // One input event for each script line: the press, which is traced although it is ignored, the
  // key and the quit itself.
  EXPECT_EQ(inputs, 3);
  // The run was allowed 100 s, so a last event before 2.1 shows that the quit at 2 ended it.
  EXPECT_LT(lastU, 2.1);
}

TEST(Runner, BadInputExitsWithStatusTwoAndOneLine) {
  const std::string badScript = test::tempFile("bad.txt", "1 press a\n0.5 jump\n");
  // Each entry is a whole command line of two or more arguments, which the failure message relies
  // on when it prints args[1]. In the --frames case 60 frames at 30 a second end at 2 s, before
  // the picture wanted at 2.5 s.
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
      {"--headless", "--script", "/tmp"},  // a folder is no script
      {"--headless", "--screenshot", "x.png", "--screenshot-at", "1"},
      {"--headless", "--help-site", "https://example.org/\nsecond line"},
      {"--headless", "--" + std::string(100000, 'x')},
      {"--seconds", "2", "--screenshot", "x.png", "--screenshot-at", "3"},  // after the run's end
      {"--frames", "60", "--fps", "30", "--screenshot", "x.png", "--screenshot-at", "2.5"},
      {"--headless", "--", "extra"},
  };
  for (const auto& args : cases) {
    test::RunResult r = test::runProgram(args);
    EXPECT_EQ(r.status, 2) << args[1] << " " << args.back();
    // Exactly one newline, also for the value that has a newline inside it, so the message cannot
    // spread over several lines.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err.substr(0, 300);
    EXPECT_LT(r.err.size(), 300u) << "a long value is cut";
    EXPECT_EQ(r.out, "");
  }
}

// Tries the 10 pairs of the five options with four ways to name one file, 40 runs in all. Each
// must be refused before the file is opened for writing, since opening it for output could already
// empty it.
TEST(Runner, AnyTwoFilesOfTheCommandLineThatAreOneAreRefusedAndTheFileKept) {
  namespace fs = std::filesystem;
  const std::string text = "0.5 key Escape\n1 quit\n";
  const std::string file = test::tempFile("keep.txt", text);
  const std::string dir = fs::path(file).parent_path().string();
  // Links left by an earlier run would make the create calls below throw; removing a name that
  // does not exist is no error.
  fs::remove(dir + "/link.txt");
  fs::remove(dir + "/hard.txt");
  fs::create_symlink(file, dir + "/link.txt");
  // A hard link has a path of its own that resolves to nothing else, so comparing resolved paths
  // would miss it; only the identity of the file on disk shows the match.
  fs::create_hard_link(file, dir + "/hard.txt");
  const std::vector<std::string> kOptions = {"--script", "--trace", "--log", "--settings", "--screenshot"};
  for (size_t a = 0; a < kOptions.size(); ++a) {
    for (size_t b = a + 1; b < kOptions.size(); ++b) {
      for (const std::string& other : {file, dir + "/link.txt", dir + "/hard.txt",
                                       dir + "/../" + fs::path(dir).filename().string() + "/keep.txt"}) {
        SCOPED_TRACE(kOptions[a] + " " + kOptions[b] + " " + other);
        std::vector<std::string> args = {"--seconds", "2", kOptions[a], file, kOptions[b], other};
        // A screenshot needs a window; the check comes before one is opened.
        if (kOptions[b] == "--screenshot")
          args.insert(args.end(), {"--screenshot-at", "1"});
        else
          args.push_back("--headless");
        test::RunResult r = test::runProgram(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_NE(r.err.find("same file"), std::string::npos) << r.err;
        std::ifstream in(file);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), text);
      }
    }
  }
}

TEST(Runner, ASettingsFileThatIsNoRegularFileOfSettingsIsRefusedAtOnceAndLeftAsItIs) {
  namespace fs = std::filesystem;
  const std::string notes = test::tempFile("notes.txt", "Buy lentils.\n");
  const std::string dir = fs::path(notes).parent_path().string();
  fs::remove(dir + "/settings.fifo");
  // mkfifo fails when the name exists, hence the remove before it. Opening a pipe for reading
  // normally waits for a writer, so a program that opened it before checking its type could hang
  // here.
  ASSERT_EQ(::mkfifo((dir + "/settings.fifo").c_str(), 0600), 0);
  fs::create_directories(dir + "/settings.folder");
  for (const std::string& path : {notes, dir + "/settings.fifo", dir + "/settings.folder"}) {
    SCOPED_TRACE(path);
    // symlink_status looks without opening, and the type taken before the run is compared after
    // it: a save that put a regular file in place of the pipe would show.
    const auto type = fs::symlink_status(path).type();
    test::RunResult r = test::runProgram({"--headless", "--seconds", "2", "--settings", path});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_NE(r.err.find("left as it is"), std::string::npos) << r.err;
    EXPECT_EQ(fs::symlink_status(path).type(), type);
  }
  std::ifstream in(notes);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "Buy lentils.\n");
}

TEST(Runner, AWriteErrorIsReportedOnceAndFailsTheRun) {
  for (const char* option : {"--trace", "--log"}) {
    // /dev/full opens normally but fails each write for lack of space, so the error arises during
    // the run and gives status 1, not the 2 of bad arguments.
    test::RunResult r =
        test::runProgram({"--headless", "--seconds", "30", "--seed", "2", option, "/dev/full"});
    EXPECT_EQ(r.status, 1) << option;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_NE(r.err.find("cannot be written"), std::string::npos) << r.err;
  }
}

TEST(Runner, AStopSignalEndsAHeadlessRunOnAWholeTraceLineWithTheSettingsSaved) {
  for (int sig : {SIGTERM, SIGINT, SIGHUP}) {  // SIGHUP: the terminal was closed
    SCOPED_TRACE(sig);
    const std::string trace = test::tempFile("signal.trace", ""), err = test::tempFile("signal.err", "");
    const std::string settings = test::tempFile("signal.ini", "# mine\n");
    // So long a run that only the signal can end it within the test.
    const int pid = test::startProgram({"--headless", "--seconds", "1e8", "--seed", "4", "--trace", trace,
                                        "--log", "-", "--settings", settings},
                                       "/dev/null", err);
    // Must come before the kill: a pid of 0 or -1 would signal the test's own process group or
    // every process it may signal.
    ASSERT_GT(pid, 0);
    // Let the run get going: the trace past its first buffer, so lines sit half written in memory.
    for (int i = 0; i < 200 && std::filesystem::file_size(trace) < 100000; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    kill(pid, sig);
    EXPECT_EQ(test::waitProgram(pid), 0);
    std::ifstream in(trace);
    const std::string all((std::istreambuf_iterator<char>(in)), {});
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(all.back(), '\n');
    // The last character is the final newline, so the search starts one before it: in "a\nbc\n",
    // of 5 characters, it starts at 3, finds 1 and takes "bc\n" from 2. With a single line nothing
    // is found, and npos + 1 wraps to 0, the start.
    const std::string last = all.substr(all.rfind('\n', all.size() - 2) + 1);
    EXPECT_TRUE(test::parseJsonObject(last.substr(0, last.size() - 1)).ok) << last;
    EXPECT_NE(last.find("\"ev\":\"quit\""), std::string::npos) << last;
    std::ifstream saved(settings);
    EXPECT_NE(std::string(std::istreambuf_iterator<char>(saved), {}).find("# mine\nfigures = man\n"),
              std::string::npos);
  }
}

TEST(Runner, AnAssetsFolderWithoutTheProgramsFilesIsSaidOnceAndOnScreen) {
  namespace fs = std::filesystem;
  const fs::path empty = fs::temp_directory_path() / ("chakra-no-assets-" + std::to_string(getpid()));
  fs::create_directories(empty / "audio");
  test::RunResult r =
      test::runProgram({"--headless", "--seconds", "1", "--assets", empty.string(), "--trace", "-"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  EXPECT_NE(r.err.find(empty.string()), std::string::npos) << r.err;
  EXPECT_NE(
      r.out.find("\"node\":\"txtHelpNote\",\"value\":\"<b>The program's sounds and pictures were not found"),
      std::string::npos);
  // One file of its own there, and a missing one is only logged.
  fs::create_directories(empty / "sprites");
  // The content is no picture, yet the file's presence under this name is enough to silence the
  // warning and the note on screen.
  std::ofstream(empty / "sprites" / "c1.png") << "not a picture";
  r = test::runProgram({"--headless", "--seconds", "1", "--assets", empty.string(), "--trace", "-"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out.find("txtHelpNote"), std::string::npos);
  fs::remove_all(empty);
}

TEST(Runner, TerminalOutputHasItsControlCharactersEscaped) {
  namespace fs = std::filesystem;
  // An assets folder and a script whose names hold escape sequences, as a hostile file name would.
  const fs::path assets = fs::temp_directory_path() / ("chakra-\x1b]0;owned\x07-" + std::to_string(getpid()));
  fs::create_directories(assets / "audio");
  fs::create_directories(assets / "sprites");
  test::RunResult log =
      test::runProgramOnTerminal({"--headless", "--seconds", "1", "--assets", assets.string(), "--log", "-"});
  EXPECT_EQ(log.status, 0);
  EXPECT_NE(log.err.find("missing or unreadable"), std::string::npos) << "the log reached the terminal";
  // The doubled backslashes look for the escaped text, a backslash followed by x1b, not for the
  // control character.
  EXPECT_NE(log.err.find("\\x1b]0;owned\\x07"), std::string::npos);
  test::RunResult bad =
      test::runProgramOnTerminal({"--headless", "--script", (assets / "\x1b[2Jx.txt").string()});
  EXPECT_EQ(bad.status, 2);
  // A terminal turns each newline into carriage return and newline, so both are let through. The
  // cast matters where char is signed: bytes from 0x80 up would be negative and fail the
  // comparison.
  for (const test::RunResult* r : {&log, &bad})
    for (char c : r->err)
      EXPECT_TRUE(c == '\n' || c == '\r' || static_cast<unsigned char>(c) >= 0x20) << r->err;
  fs::remove_all(assets);
}

}  // namespace
}  // namespace cr

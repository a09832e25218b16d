// The journal on the disk: whole lines appended, nothing earlier ever lost or rewritten, two
// instances at once, a kill during a practice; the options that choose the file or keep none;
// the summary on the command line.
#include "app/JournalFile.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "app/Settings.h"
#include "support/Run.h"

namespace cr {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are for exact comparison. A file that cannot be opened reads
// as an empty string, which lets a test poll for a journal that is still being made.
std::string readFile(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// Replaces the whole file. The stream is a temporary, so it is flushed and closed before the
// function returns and the next reader sees all the text.
void writeFile(const fs::path& p, const std::string& text) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << text;
}

// The start time is fixed, so two calls with the same arguments give equal entries and the same
// formatted line. The tests rely on that to rebuild the expected text instead of keeping the
// entry.
JournalEntry practice(int minutes, int centre) {
  JournalEntry e;
  EXPECT_TRUE(parseLocalTime("2027-01-02T07:30:00+01:00", e.start));
  e.minutes = minutes;
  e.centres = {centre};
  e.activity = "sit";
  return e;
}

// Gives each test a folder of its own, named after the process and the test, so that test
// processes running side by side do not share files.
class JournalFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("chakra-journal-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears leftovers of an earlier process with the same id. The folder itself is not made here,
    // so a test that needs it makes it or leaves that to the journal.
    fs::remove_all(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST_F(JournalFileTest, TheFirstPracticeMakesTheFolderTheFileAndItsHeaderPrivateToTheUser) {
  // Neither dir_ nor "deep" exists yet, so the first append has to make both levels.
  const fs::path path = dir_ / "deep" / "journal.tsv";
  JournalFile file(path.string());
  std::string problem;
  EXPECT_TRUE(file.read(problem).entries.empty()) << "a missing journal is an empty one";
  EXPECT_EQ(problem, "");
  std::string error;
  ASSERT_TRUE(file.append(practice(12, 4), error)) << error;
  ASSERT_TRUE(file.append(practice(30, 7), error)) << error;
  // Comparing the whole text shows that the second append added its line without a second header.
  EXPECT_EQ(readFile(path), std::string(kJournalHeader) + formatJournalLine(practice(12, 4)) +
                                formatJournalLine(practice(30, 7)));
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  // The mask drops the file type bits and keeps the permissions: read and write for the owner,
  // nothing for anyone else.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  const JournalRead r = file.read(problem);
  ASSERT_EQ(r.entries.size(), 2u);
  EXPECT_EQ(r.entries[1], practice(30, 7));
}

TEST_F(JournalFileTest, ALineEditedByHandOrDamagedIsSkippedAndKeptAndTheNextStaysWhole) {
  const fs::path path = dir_ / "journal.tsv";
  // A line that is none of ours, and a last line left without its end (an editor, a full disk).
  const std::string before = std::string(kJournalHeader) + "2027-01-01T08:00:00+01:00\t10\t1\t\t\tsit\tno\n" +
                             "my own note, not a practice\n" + "2027-01-01T09:00:00+01:00\t2";
  writeFile(path, before);
  JournalFile file(path.string());
  std::string error, problem;
  ASSERT_TRUE(file.append(practice(20, 3), error)) << error;
  const std::string after = readFile(path);
  // The cut-off last line has no newline, so append has to end it first. Otherwise the new
  // practice would run on from "09:00:00+01:00\t2" and both would be unreadable.
  EXPECT_EQ(after, before + "\n" + formatJournalLine(practice(20, 3))) << "nothing earlier is rewritten";
  const JournalRead r = file.read(problem);
  ASSERT_EQ(r.entries.size(), 2u);
  EXPECT_EQ(r.entries[1], practice(20, 3));
  EXPECT_EQ(r.damagedLines, (std::vector<int>{3, 4}));
}

// A path that names a folder or a pipe must fail with a message, unlike a missing file, which
// reads as an empty journal without a problem.
TEST_F(JournalFileTest, WhatIsNoFileIsNeitherWrittenNorRead) {
  fs::create_directories(dir_ / "a-folder.tsv");
  JournalFile folder((dir_ / "a-folder.tsv").string());
  std::string error, problem;
  EXPECT_FALSE(folder.append(practice(5, 1), error));
  EXPECT_NE(error, "");
  EXPECT_TRUE(folder.read(problem).entries.empty());
  EXPECT_NE(problem, "");
  ASSERT_EQ(::mkfifo((dir_ / "fifo.tsv").c_str(), 0600), 0);
  JournalFile fifo((dir_ / "fifo.tsv").string());
  EXPECT_FALSE(fifo.append(practice(5, 1), error)) << "a pipe would block the frame and take the line";
  EXPECT_TRUE(fifo.read(problem).entries.empty());
  EXPECT_NE(problem, "");
}

TEST_F(JournalFileTest, TwoProcessesAppendingAtOnceLeaveWholeLinesAndOneHeader) {
  const fs::path path = dir_ / "journal.tsv";
  constexpr int kProcesses = 4, kEach = 150;
  std::vector<pid_t> children;
  for (int c = 0; c < kProcesses; ++c) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      // Made after the fork, so each child opens the journal for itself and the children also
      // compete to create it and write its header.
      JournalFile file(path.string());
      std::string error;
      bool ok = true;
      for (int i = 0; i < kEach; ++i) {
        // The entry carries its origin: minutes tell the place in the child's sequence, from 1 to
        // 150, and the centre tells the child, from 1 to 4.
        JournalEntry e = practice(1 + i, 1 + c);
        e.tours.assign(static_cast<std::size_t>(1 + i % 9), "grand");  // lines of many lengths
        // append stands before && so that it still runs after a failure; the other order would
        // skip the remaining lines.
        ok = file.append(e, error) && ok;
      }
      ::_exit(ok ? 0 : 1);
    }
    children.push_back(pid);
  }
  // All the children must have ended before the file is read, or lines still to come would be
  // counted as lost.
  for (pid_t pid : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  const std::string text = readFile(path);
  // rfind with position 0 can match only at the very start, so this is a prefix test. The search
  // from 1 on the next line then finds any later header.
  EXPECT_EQ(text.rfind(kJournalHeader, 0), 0u);
  EXPECT_EQ(text.find(kJournalHeader, 1), std::string::npos) << "the header once";
  const JournalRead r = parseJournal(text);
  EXPECT_TRUE(r.damagedLines.empty());
  ASSERT_EQ(r.entries.size(), static_cast<std::size_t>(kProcesses * kEach));
  // Each process's lines are all there, in its order.
  std::vector<int> next(kProcesses, 1);
  // Lines of different children may interleave, so each child has its own counter of the minutes
  // expected next.
  for (const JournalEntry& e : r.entries) {
    const int c = e.centres.at(0) - 1;
    EXPECT_EQ(e.minutes, next[static_cast<std::size_t>(c)]++);
    // Undoes the length rule of the writer: minutes 10 came from i = 9, so 1 + 9 % 9 = 1 tour. A
    // mismatch would mean parts of lines got mixed.
    EXPECT_EQ(e.tours.size(), static_cast<std::size_t>(1 + (e.minutes - 1) % 9));
  }
}

TEST_F(JournalFileTest, AKillDuringAPracticeLeavesEveryEarlierLineIntact) {
  // The first practice ends with Restart at 100 s and is written; the second has run for a while
  // when the program is killed.
  const fs::path path = dir_ / "journal.tsv";
  const std::string earlier = std::string(kJournalHeader) + formatJournalLine(practice(25, 6));
  writeFile(path, earlier);
  const std::string script = test::tempFile("journal-kill.script",
                                            "1 press BtnStart\n5 press btnC2\n100 press BtnRestart\n"
                                            "110 press btnC5\n");
  // The run is given 1e9 seconds so that it does not reach its own end, where a headless run would
  // write the practice in progress.
  const int pid = test::startProgram({"--headless", "--seed", "1", "--seconds", "1e9", "--assets",
                                      CHAKRA_ASSETS_DIR, "--script", script, "--journal", path.string()},
                                     "/dev/null", "/dev/null");
  ASSERT_GT(pid, 0);
  // Once the first practice is in, the second is under way.
  std::string text;
  // Waits at most 600 times 50 ms, about 30 seconds. The condition reads the file afresh each time
  // and stops at two entries: the one written beforehand and the first practice of the run.
  for (int i = 0; i < 600 && parseJournal(text = readFile(path)).entries.size() < 2; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  ::kill(pid, SIGKILL);
  // A death by signal is reported as 128 plus its number, here 128 + 9 = 137, which shows the
  // program was killed and had not ended by itself.
  EXPECT_EQ(test::waitProgram(pid), 128 + SIGKILL);
  text = readFile(path);
  ASSERT_EQ(text.rfind(earlier, 0), 0u) << "the earlier lines, byte for byte";
  const JournalRead r = parseJournal(text);
  EXPECT_TRUE(r.damagedLines.empty());
  ASSERT_EQ(r.entries.size(), 2u) << "the practice in progress is lost, and only it";
  // 99 seconds are 1.65 minutes, recorded as 2.
  EXPECT_EQ(r.entries[1].minutes, 2);  // 1 s to 100 s
  EXPECT_EQ(r.entries[1].centres, std::vector<int>{2});
  std::remove(script.c_str());
}

TEST(JournalOptions, TheFileOrNoneForEachKindOfRun) {
  ::setenv("XDG_DATA_HOME", "/tmp/chakra-journal-data", 1);
  // A headless run has no journal by default, but asking for the summary or naming a file brings
  // one back, as the last rows show.
  const struct {
    std::vector<std::string> args;
    const char* file;  // empty: no journal
  } cases[] = {
      {{}, "/tmp/chakra-journal-data/chakra-room/journal.tsv"},
      {{"--no-journal"}, ""},
      {{"--journal", "/tmp/mine.tsv"}, "/tmp/mine.tsv"},
      {{"--headless"}, ""},
      {{"--headless", "--journal", "/tmp/mine.tsv"}, "/tmp/mine.tsv"},
      {{"--journal-summary"}, "/tmp/chakra-journal-data/chakra-room/journal.tsv"},
      {{"--headless", "--journal-summary"}, "/tmp/chakra-journal-data/chakra-room/journal.tsv"},
  };
  for (const auto& c : cases) {
    const ParseResult r = parseSettings(c.args);
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(journalFileFor(r.settings), c.file) << (c.args.empty() ? "(none)" : c.args[0]);
  }
  ::setenv("XDG_DATA_HOME", "relative/is/ignored", 1);
  const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
  if (!home.empty()) {
    // The XDG rules accept only absolute paths, so a relative value counts as unset and the folder
    // under HOME is used.
    EXPECT_EQ(defaultJournalPath(), home + "/.local/share/chakra-room/journal.tsv");
  }
  ::unsetenv("XDG_DATA_HOME");

  // A missing or empty file name is refused, and so is --no-journal together with an option that
  // needs a journal.
  for (const auto& bad : std::vector<std::vector<std::string>>{{"--journal"},
                                                               {"--journal", ""},
                                                               {"--no-journal", "--journal", "x"},
                                                               {"--no-journal", "--journal-summary"}})
    EXPECT_NE(parseSettings(bad).error, "") << bad.back();
}

TEST_F(JournalFileTest, TheSummaryOnTheCommandLine) {
  const fs::path path = dir_ / "journal.tsv";
  // Two practices today and one a year ago, and a line the summary skips and names.
  const std::time_t now = std::time(nullptr);
  // 400 days back lies outside the current week and month on any date, so the old practice must
  // not add to either total.
  LocalTime today{static_cast<std::int64_t>(now), 0},
      longAgo{static_cast<std::int64_t>(now) - 400 * 86400, 0};
  JournalEntry a = practice(12, 4), b = practice(20, 7), old = practice(50, 1);
  a.start = b.start = today;
  old.start = longAgo;
  // Centre 4 is now in both of today's practices and centre 7 in one, which gives the counts Heart
  // 2 and Crown 1 below.
  b.centres = {4, 7};
  writeFile(path, std::string(kJournalHeader) + formatJournalLine(old) + "not a practice\n" +
                      formatJournalLine(a) + formatJournalLine(b));
  const test::RunResult r = test::runProgram({"--journal-summary", "--journal", path.string()});
  EXPECT_EQ(r.status, 0) << r.err;
  const std::vector<std::string> lines = r.outLines();
  // The note about the skipped line goes to the error stream, so it is not among these five lines.
  ASSERT_EQ(lines.size(), 5u) << r.out;
  // Today is in this week and this month whatever the day (the zone is the machine's: UTC stamps
  // near midnight could fall on another local day, so the minutes are checked, not the day).
  EXPECT_NE(lines[0].find("This week: 32 minutes on 1 day"), std::string::npos) << r.out;
  // 12 + 20 = 32 minutes. Both practices have the same start, so they count as one day in any time
  // zone.
  EXPECT_NE(lines[1].find("This month: 32 minutes on 1 day"), std::string::npos) << r.out;
  EXPECT_EQ(lines[2], "Centres practised this month: Heart 2, Crown 1");
  EXPECT_EQ(lines[3].rfind("Last practice: ", 0), 0u);
  EXPECT_EQ(lines[4], "Journal: " + path.string());
  EXPECT_NE(r.err.find("skipped 1 line"), std::string::npos) << r.err;

  const test::RunResult none =
      test::runProgram({"--journal-summary", "--journal", (dir_ / "none.tsv").string()});
  // A journal that does not exist is no error: the summary is printed with zeros.
  EXPECT_EQ(none.status, 0);
  EXPECT_NE(none.out.find("This week: 0 minutes on 0 days"), std::string::npos) << none.out;
  EXPECT_NE(none.out.find("Last practice: none yet"), std::string::npos) << none.out;
  EXPECT_FALSE(fs::exists(dir_ / "none.tsv")) << "reading makes no file";
}

// A headless run keeps no journal unless it is given a file: scripted runs touch nothing of the
// user's. With --journal it adds the practice when the run stops.
TEST_F(JournalFileTest, AHeadlessRunWritesNoneWithoutJournalAndOneLineWithIt) {
  // XDG_DATA_HOME points at the data folder below, so a journal written to the default place would
  // create it. Its absence after both runs shows that nothing went there.
  const fs::path data = dir_ / "data", mine = dir_ / "mine.tsv";
  const std::string script = test::tempFile("journal-headless.script", "1 press BtnStart\n4 press btnC3\n");
  ::setenv("XDG_DATA_HOME", data.c_str(), 1);
  const std::vector<std::string> run = {"--headless", "--seed",          "1",        "--seconds", "200",
                                        "--assets",   CHAKRA_ASSETS_DIR, "--script", script};
  EXPECT_EQ(test::runProgram(run).status, 0);
  EXPECT_FALSE(fs::exists(data));
  std::vector<std::string> withFile = run;
  withFile.insert(withFile.end(), {"--journal", mine.string()});
  EXPECT_EQ(test::runProgram(withFile).status, 0);
  ::unsetenv("XDG_DATA_HOME");
  EXPECT_FALSE(fs::exists(data));
  const JournalRead r = parseJournal(readFile(mine));
  ASSERT_EQ(r.entries.size(), 1u);
  // 199 seconds are about 3.3 minutes, recorded as 3.
  EXPECT_EQ(r.entries[0].minutes, 3);  // 1 s to 200 s
  EXPECT_EQ(r.entries[0].centres, std::vector<int>{3});
  // The trace and the log are written afresh: neither may name the journal.
  std::vector<std::string> clash = withFile;
  clash.insert(clash.end(), {"--trace", mine.string()});
  EXPECT_EQ(test::runProgram(clash).status, 2);
  // Still one entry: the clash is refused before the trace could empty the journal and before a
  // second practice is added.
  EXPECT_EQ(parseJournal(readFile(mine)).entries.size(), 1u);
  std::remove(script.c_str());
}

}  // namespace
}  // namespace cr

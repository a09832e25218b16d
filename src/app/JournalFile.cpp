#include "app/JournalFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>

#include "app/Preferences.h"
#include "app/Settings.h"
#include "platform/Printable.h"

namespace cr {

namespace {

// A journal of many years of daily practice is a few megabytes; past this only its end is read.
constexpr off_t kMaxReadBytes = 16 * 1024 * 1024;

// Closes the descriptor when it goes out of scope (the lock goes with it).
struct Fd {
  int fd = -1;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
};

bool writeAll(int fd, const std::string& text) {
  for (std::size_t done = 0; done < text.size();) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

JournalFile::JournalFile(std::string path) : path_(std::move(path)), shown_(path_) {
  const char* home = std::getenv("HOME");
  const std::size_t n = home ? std::strlen(home) : 0;
  if (n > 1 && shown_.compare(0, n, home) == 0 && shown_.size() > n && shown_[n] == '/')
    shown_ = "~" + shown_.substr(n);
}

bool JournalFile::append(const JournalEntry& e, std::string& error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path target(path_);
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
  Fd f;
  // The journal says when and how the user practises: theirs alone to read. Read as well as
  // written, for its last byte; not blocking, so that
  // a pipe named as the journal cannot hold the frame up (it is refused below).
  f.fd = ::open(path_.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0600);
  if (f.fd < 0) {
    error = "cannot write " + path_ + ": " + std::strerror(errno);
    return false;
  }
  struct stat st {};
  if (::fstat(f.fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    error = path_ + " is not a regular file; nothing written";
    return false;
  }
  // Another instance appending at the same moment waits here, so the header is written once and
  // the check of the last byte below sees every line before ours.
  while (::flock(f.fd, LOCK_EX) != 0 && errno == EINTR) {}
  if (::fstat(f.fd, &st) != 0) st.st_size = 0;
  std::string text;
  if (st.st_size == 0) {
    text = kJournalHeader;
  } else {
    // A last line left without its end (an editor, or a write cut short by a full disk) is ended
    // first, so that ours stays whole and readable.
    char lastByte = '\n';
    if (::pread(f.fd, &lastByte, 1, st.st_size - 1) == 1 && lastByte != '\n') text = "\n";
  }
  text += formatJournalLine(e);
  if (!writeAll(f.fd, text) || ::fsync(f.fd) != 0) {
    error = "cannot write " + path_ + ": " + std::strerror(errno);
    return false;
  }
  const int fd = f.fd;
  f.fd = -1;
  if (::close(fd) != 0) {
    error = "cannot write " + path_ + ": " + std::strerror(errno);
    return false;
  }
  if (st.st_size == 0) {
    // A new file: its name in the folder goes to the disk too.
    Fd folder;
    folder.fd = ::open(target.has_parent_path() ? target.parent_path().c_str() : ".",
                       O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder.fd >= 0) ::fsync(folder.fd);
  }
  return true;
}

JournalRead JournalFile::read(std::string& problem) {
  problem.clear();
  Fd f;
  f.fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (f.fd < 0) {
    if (errno != ENOENT) problem = "cannot read " + path_ + ": " + std::strerror(errno);
    return {};
  }
  struct stat st {};
  if (::fstat(f.fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    problem = path_ + " is not a regular file";
    return {};
  }
  const off_t from = st.st_size > kMaxReadBytes ? st.st_size - kMaxReadBytes : 0;
  std::string text(static_cast<std::size_t>(st.st_size - from), '\0');
  std::size_t got = 0;
  while (got < text.size()) {
    const ssize_t n = ::pread(f.fd, text.data() + got, text.size() - got, from + static_cast<off_t>(got));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      problem = "cannot read " + path_ + ": " + std::strerror(errno);
      return {};
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  text.resize(got);
  // Read from the middle: the first, partial line is not one of ours to judge.
  if (from > 0) text.erase(0, text.find('\n') == std::string::npos ? text.size() : text.find('\n') + 1);
  return parseJournal(text);
}

std::string defaultJournalPath() { return userFilePath("XDG_DATA_HOME", ".local/share", "journal.tsv"); }

std::string journalFileFor(const Settings& s) {
  if (!s.journalFile.empty()) return s.journalFile;
  if (s.noJournal || (s.headless && !s.journalSummary)) return {};
  return defaultJournalPath();
}

LocalTime systemLocalNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  LocalTime t;
  t.epochSeconds = static_cast<std::int64_t>(now);
  if (::localtime_r(&now, &local)) t.utcOffsetMinutes = static_cast<int>(local.tm_gmtoff / 60);
  return t;
}

std::string journalSummaryText(const JournalSummary& s, const std::string& where) {
  std::string out;
  out += "This week: " + countOf(s.weekMinutes, "minute", "minutes") + " on " +
         countOf(s.weekDays, "day", "days") + "\n";
  out += "This month: " + countOf(s.monthMinutes, "minute", "minutes") + " on " +
         countOf(s.monthDays, "day", "days") + "\n";
  std::string centres;
  for (int c = 1; c <= 7; ++c) {
    const int n = s.monthCentreVisits[static_cast<std::size_t>(c - 1)];
    if (n == 0) continue;
    if (!centres.empty()) centres += ", ";
    centres += std::string(centreName(c)) + " " + std::to_string(n);
  }
  out += "Centres practised this month: " + (centres.empty() ? std::string("none yet") : centres) + "\n";
  out += "Last practice: " + (s.lastPractice ? longDate(*s.lastPractice) : std::string("none yet")) + "\n";
  out += "Journal: " + printable(where) + "\n";
  return out;
}

int printJournalSummary(const Settings& s, std::FILE* out, std::FILE* err) {
  const std::string path = journalFileFor(s);
  if (path.empty()) {
    std::fputs("chakra-room: no journal file (set HOME or XDG_DATA_HOME, or give --journal FILE)\n", err);
    return 2;
  }
  JournalFile file(path);
  std::string problem;
  const JournalRead read = file.read(problem);
  if (!problem.empty()) {
    std::fprintf(err, "chakra-room: %s\n", printable(problem).c_str());
    return 1;
  }
  if (const std::string note = damagedLinesNote(read.damagedLines, path); !note.empty())
    std::fprintf(err, "chakra-room: %s\n", printable(note).c_str());
  const std::string text = journalSummaryText(summariseJournal(read.entries, systemLocalNow()), path);
  std::fputs(text.c_str(), out);
  return std::fflush(out) == 0 ? 0 : 1;
}

}  // namespace cr

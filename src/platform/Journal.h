// The practice journal's model: one practice a line of a tab-separated text that a person can read,
// edit and open in a spreadsheet, and what the journal page and the summary make of those lines.
// Pure: the file belongs to the store the runner hands the platform, the time to its clock.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cr {

// A moment as the machine's clock tells it, with the offset of its local time from UTC.
struct LocalTime {
  std::int64_t epochSeconds = 0;  // seconds since 1970-01-01T00:00:00Z
  int utcOffsetMinutes = 0;       // local time = UTC + offset (+60 in Paris in winter)

  // Days since 1970-01-01 of the local calendar date.
  std::int64_t localDay() const;
  bool operator==(const LocalTime&) const = default;
};

struct CivilDate {
  int year = 1970, month = 1, day = 1;
  int weekday = 3;  // 0 Monday .. 6 Sunday
};
CivilDate civilFromDays(std::int64_t days);

struct JournalEntry {
  LocalTime start;                    // when the practice began, in the local time of then
  int minutes = 0;                    // practised, pauses and the exit panel left out
  std::vector<int> centres;           // 1 root .. 7 crown, in the order visited
  std::vector<std::string> tours;     // "upward", "downward", "random", "grand", in order
  std::vector<std::string> routines;  // "flow", "guided", "sleep-timer", "video", in order
  std::string activity;               // the activity at the end ("sit", "yoga", ...); empty: none
  bool sleepTimerEnded = false;       // the sleep timer closed the program

  bool operator==(const JournalEntry&) const = default;
};

// The first line of a journal file: the columns' names, with its line end.
extern const std::string_view kJournalHeader;

// "2027-01-02T10:13:35+01:00"; the reading also takes a space for the T, no seconds, "Z" and
// offsets without the colon, as a spreadsheet may write them back, and no offset at all (UTC).
std::string formatLocalTime(const LocalTime& t);
bool parseLocalTime(std::string_view s, LocalTime& out);

// One line with its line end; tabs and line ends inside a field never reach the file.
std::string formatJournalLine(const JournalEntry& e);
// False for a line that is not a practice (damaged, or from a format this version does not know).
bool parseJournalLine(std::string_view line, JournalEntry& out);

struct JournalRead {
  std::vector<JournalEntry> entries;  // in the file's order
  std::vector<int> damagedLines;      // line numbers from 1 of the lines skipped
};
// The header (wherever it stands), blank lines and lines starting with '#' are passed over quietly.
JournalRead parseJournal(std::string_view text);
// The one log line about the lines skipped; empty when none were.
std::string damagedLinesNote(const std::vector<int>& lines, std::string_view where);

constexpr int kJournalChartDays = 28;  // the page's chart: the last four weeks, today last

// What the page and the summary show, as of `now`. Each practice counts on the calendar day it was
// practised on, in the local time of then (a flight across time zones moves no practice to another
// day); "now" is in today's local time. Weeks begin on Monday.
struct JournalSummary {
  int weekMinutes = 0, weekDays = 0;                // this calendar week, up to today
  int monthMinutes = 0, monthDays = 0;              // this calendar month
  std::array<int, kJournalChartDays> dayMinutes{};  // index kJournalChartDays - 1 is today
  std::array<int, 7> centreVisits{};                // the last four weeks, by centre - 1
  std::array<int, 7> monthCentreVisits{};           // this calendar month
  std::optional<CivilDate> lastPractice;            // the latest start (local date of then)
  int daysSinceLastPractice = 0;                    // 0 today, 1 yesterday (with lastPractice)
  int daysInARow = 0;      // practice on each day up to today (or up to yesterday, today still open)
  std::int64_t today = 0;  // days since 1970-01-01 of today's local date
};
JournalSummary summariseJournal(const std::vector<JournalEntry>& entries, const LocalTime& now);

// "Saturday 2 January 2027"; "2 Jan" for the chart's labels.
std::string longDate(const CivilDate& d);
std::string shortDate(const CivilDate& d);
// "1 minute", "12 minutes".
std::string countOf(int n, std::string_view one, std::string_view many);
// The centre's name as the page and the summary give it: "Root" .. "Crown".
std::string_view centreName(int centre);

// Where the program keeps the journal, as the platform reaches it. The runner gives one to a run
// that keeps a journal; a run without one writes and reads none.
class JournalStore {
 public:
  virtual ~JournalStore() = default;
  // Adds the practice as one whole line, on the disk when it returns true; false with the reason.
  virtual bool append(const JournalEntry& e, std::string& error) = 0;
  // Every practice in the journal; a missing journal is an empty one. `problem` says why the file
  // could not be read, when it could not.
  virtual JournalRead read(std::string& problem) = 0;
  // The file, as the page names it to the user.
  virtual std::string where() const = 0;
};

}  // namespace cr

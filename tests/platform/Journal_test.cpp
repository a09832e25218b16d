// The journal's lines and what the page and the summary make of them.
#include "platform/Journal.h"

#include <gtest/gtest.h>

#include <string>

namespace cr {
namespace {

LocalTime at(const char* iso) {
  LocalTime t;
  EXPECT_TRUE(parseLocalTime(iso, t)) << iso;
  return t;
}

TEST(JournalLine, APracticeReadsBackAsItWasWritten) {
  JournalEntry e;
  e.start = at("2027-01-02T07:05:09+05:30");
  e.minutes = 42;
  e.centres = {4, 5, 7};
  e.tours = {"upward", "grand"};
  e.routines = {"flow", "sleep-timer"};
  e.activity = "tai-chi";
  e.sleepTimerEnded = true;
  const std::string line = formatJournalLine(e);
  EXPECT_EQ(line, "2027-01-02T07:05:09+05:30\t42\t4 5 7\tupward grand\tflow sleep-timer\ttai-chi\tyes\n");
  JournalEntry back;
  ASSERT_TRUE(parseJournalLine(line, back));
  EXPECT_EQ(back, e);

  // Nothing a field holds can break the line or its columns.
  e.activity = "sit\tyes\nx";
  e.tours = {"up\nward"};
  e.centres = {0, 3, 9};
  const std::string odd = formatJournalLine(e);
  EXPECT_EQ(odd, "2027-01-02T07:05:09+05:30\t42\t3\t\tflow sleep-timer\t\tyes\n");
}

TEST(JournalLine, TimesAsASpreadsheetWritesThemBackAreRead) {
  const struct {
    const char* text;
    const char* asWritten;  // empty: not a time
  } cases[] = {
      {"2027-01-02T07:05:09+01:00", "2027-01-02T07:05:09+01:00"},
      {"2027-01-02 07:05:09+01:00", "2027-01-02T07:05:09+01:00"},
      {"2027-01-02T07:05-0330", "2027-01-02T07:05:00-03:30"},
      {"2027-01-02T07:05:09Z", "2027-01-02T07:05:09+00:00"},
      {"2027-01-02T07:05:09", "2027-01-02T07:05:09+00:00"},
      {"2028-02-29T23:59:59+14:00", "2028-02-29T23:59:59+14:00"},
      {"2027-02-29T10:00:00+00:00", ""},  // not a leap year
      {"2027-13-01T10:00:00+00:00", ""},
      {"2027-01-02T24:00:00+00:00", ""},
      {"2027-01-02T10:00:00+15:00", ""},
      {"2027-01-02T10:00:00+01:00 trailing", ""},
      {"02/01/2027 10:00", ""},
      {"", ""},
  };
  for (const auto& c : cases) {
    LocalTime t;
    const bool ok = parseLocalTime(c.text, t);
    EXPECT_EQ(ok, *c.asWritten != '\0') << c.text;
    if (ok) {
      EXPECT_EQ(formatLocalTime(t), c.asWritten) << c.text;
    }
  }
  // The same moment in two zones.
  EXPECT_EQ(at("2027-01-02T01:00:00+01:00").epochSeconds, at("2027-01-01T19:00:00-05:00").epochSeconds);
}

TEST(JournalLine, DamagedAndUnknownLinesAreSkippedAndNamedTheRestRead) {
  const std::string text = std::string(kJournalHeader) +
                           "2027-01-01T08:00:00+01:00\t10\t1\t\t\tsit\tno\n"
                           "# a note of my own\n"
                           "\n"
                           "2027-01-01T09:00:00+01:00\tten\t1\t\t\tsit\tno\n"    // 5: minutes not a number
                           "2027-01-01T09:00:00+01:00\t10\t8\t\t\tsit\tno\n"     // 6: no centre 8
                           "2027-01-01T09:00:00+01:00\t10\t1\t\t\tsit\n"         // 7: a column short
                           "2027-01-01T09:00:00+01:00\t10\t1\t\t\tsit\tmaybe\n"  // 8
                           "2027-01-01T10:00:00+01:00\t5\t2 3\t\t\t\tno\textra\tcolumns\n"
                           "2027-01-01T11:00:00+01:00\t7\t\t\t\t\tyes\r\n"
                           "half a line from a full disk";  // 11
  const JournalRead r = parseJournal(text);
  ASSERT_EQ(r.entries.size(), 3u);
  EXPECT_EQ(r.entries[1].centres, (std::vector<int>{2, 3}));
  EXPECT_TRUE(r.entries[2].sleepTimerEnded);
  EXPECT_EQ(r.damagedLines, (std::vector<int>{5, 6, 7, 8, 11}));
  EXPECT_EQ(
      damagedLinesNote(r.damagedLines, "~/j.tsv"),
      "Journal: skipped 5 lines of ~/j.tsv that cannot be read (lines 5, 6, 7, 8, 11); kept in the file "
      "as they are");
  EXPECT_EQ(damagedLinesNote({}, "~/j.tsv"), "");
}

// A month of practice, written in Paris until a flight to New York on 29 December, read on Saturday
// 2 January 2027 in New York. Each practice counts on its own day as it was lived there.
constexpr const char* kFixture =
    "start\tminutes\tcentres\ttours\troutines\tactivity\tsleep-timer\n"
    "2026-12-01T07:00:00+01:00\t30\t1\t\t\tsit\tno\n"              // before the four weeks
    "2026-12-06T07:00:00+01:00\t20\t2\t\t\tsit\tno\n"              // the chart's first day
    "2026-12-28T07:00:00+01:00\t15\t3 4\t\t\tsit\tno\n"            // Monday: this week
    "2026-12-28T23:30:00+01:00\t10\t4\t\t\tsit\tno\n"              // the same day, late
    "2026-12-29T00:30:00+01:00\t12\t5\t\t\tsit\tno\n"              // in New York still the 28th
    "2026-12-31T23:50:00-05:00\t25\t6\tupward\t\tsit\tno\n"        // the old month's last day, in New York
    "2027-01-01T00:10:00-05:00\t5\t7\t\t\tsit\tno\n"               // the new month's first minutes
    "2027-01-02T06:00:00-05:00\t8\t4\t\tsleep-timer\tsit\tyes\n";  // today

TEST(JournalSummary, AMonthAcrossAMonthBoundaryAndATimeZoneChange) {
  const JournalRead read = parseJournal(kFixture);
  ASSERT_TRUE(read.damagedLines.empty());
  const JournalSummary s = summariseJournal(read.entries, at("2027-01-02T20:00:00-05:00"));
  // The week began on Monday 28 December: every practice from then on, on 28, 29, 31, 1 and 2.
  EXPECT_EQ(s.weekMinutes, 15 + 10 + 12 + 25 + 5 + 8);
  EXPECT_EQ(s.weekDays, 5);
  // January: the first and the second.
  EXPECT_EQ(s.monthMinutes, 13);
  EXPECT_EQ(s.monthDays, 2);
  EXPECT_EQ(s.monthCentreVisits, (std::array<int, 7>{0, 0, 0, 1, 0, 0, 1}));
  // The chart runs from 6 December (index 0) to today (27).
  EXPECT_EQ(s.dayMinutes[0], 20);
  EXPECT_EQ(s.dayMinutes[22], 25);  // 28 December
  EXPECT_EQ(s.dayMinutes[23], 12);  // 29 December, in Paris
  EXPECT_EQ(s.dayMinutes[24], 0);
  EXPECT_EQ(s.dayMinutes[25], 25);
  EXPECT_EQ(s.dayMinutes[26], 5);
  EXPECT_EQ(s.dayMinutes[27], 8);
  int all = 0;
  for (int m : s.dayMinutes) all += m;
  EXPECT_EQ(all, 20 + 15 + 10 + 12 + 25 + 5 + 8);
  EXPECT_EQ(s.centreVisits, (std::array<int, 7>{0, 1, 1, 3, 1, 1, 1}));
  // The gap on the 30th ends the run of days: 31, 1 and 2.
  EXPECT_EQ(s.daysInARow, 3);
  ASSERT_TRUE(s.lastPractice);
  EXPECT_EQ(longDate(*s.lastPractice), "Saturday 2 January 2027");
  EXPECT_EQ(s.daysSinceLastPractice, 0);
  EXPECT_EQ(shortDate(civilFromDays(s.today - 27)), "6 Dec");

  // Early on Sunday, before today's practice: a new week, the days in a row still counted to
  // yesterday; a day later with none, the run is over.
  const JournalSummary sunday = summariseJournal(read.entries, at("2027-01-03T05:00:00-05:00"));
  EXPECT_EQ(sunday.weekMinutes, 15 + 10 + 12 + 25 + 5 + 8);
  EXPECT_EQ(sunday.daysInARow, 3);
  EXPECT_EQ(sunday.daysSinceLastPractice, 1);
  const JournalSummary monday = summariseJournal(read.entries, at("2027-01-04T09:00:00-05:00"));
  EXPECT_EQ(monday.weekMinutes, 0);
  EXPECT_EQ(monday.weekDays, 0);
  EXPECT_EQ(monday.daysInARow, 0);
  EXPECT_EQ(monday.monthMinutes, 13);
}

TEST(JournalSummary, AnEmptyJournalHasNothingToShow) {
  for (const char* text : {"", "start\tminutes\tcentres\ttours\troutines\tactivity\tsleep-timer\n"}) {
    const JournalRead read = parseJournal(text);
    EXPECT_TRUE(read.entries.empty());
    EXPECT_TRUE(read.damagedLines.empty());
    const JournalSummary s = summariseJournal(read.entries, at("2027-01-02T20:00:00+00:00"));
    EXPECT_EQ(s.weekMinutes + s.monthMinutes + s.weekDays + s.monthDays + s.daysInARow, 0);
    EXPECT_FALSE(s.lastPractice);
    for (int m : s.dayMinutes) EXPECT_EQ(m, 0);
    for (int v : s.centreVisits) EXPECT_EQ(v, 0);
  }
}

TEST(JournalSummary, APracticeDatedAfterTodayCountsInNoPeriod) {
  const JournalRead read = parseJournal("2027-03-01T07:00:00+00:00\t30\t1\t\t\tsit\tno\n");
  const JournalSummary s = summariseJournal(read.entries, at("2027-01-02T20:00:00+00:00"));
  EXPECT_EQ(s.weekMinutes + s.monthMinutes, 0);
  for (int m : s.dayMinutes) EXPECT_EQ(m, 0);
}

}  // namespace
}  // namespace cr

/*
 * Turns practices into lines of tab-separated text and back, and adds them up into weekly, monthly
 * and chart totals. formatJournalLine filters each field so that a line keeps its seven columns;
 * parseJournal passes over blanks, '#' lines and the header, hands the rest to parseJournalLine
 * and notes the numbers of those refused. Dates become whole day numbers counted from 1970-01-01,
 * so summariseJournal can find weeks, months and runs of days by plain integer comparison. Nothing
 * here keeps state between calls.
 */
#include "platform/Journal.h"

#include <algorithm>
#include <cstdio>

namespace cr {

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;
constexpr int kMaxMinutes = 100000;  // about ten weeks: more is no practice of ours
constexpr std::size_t kMaxLineBytes = 4096;

constexpr std::string_view kCentreNames[7] = {"Root",   "Sacral",    "Solar Plexus", "Heart",
                                              "Throat", "Third Eye", "Crown"};
constexpr std::string_view kMonths[12] = {"January",   "February", "March",    "April",
                                          "May",       "June",     "July",     "August",
                                          "September", "October",  "November", "December"};
constexpr std::string_view kWeekdays[7] = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                           "Friday", "Saturday", "Sunday"};

// Rounds towards minus infinity, where C++ division rounds towards zero: floorDiv(-1, 86400) is
// -1, so a moment just before 1970 falls on the day before and not on day 0.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
  return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// Days since 1970-01-01 of a date of the proleptic Gregorian calendar.
std::int64_t daysFromCivil(int year, int month, int day) {
  // Years are counted from 1 March, so January and February belong to the year before and a leap
  // day comes last, where it shifts no other month.
  const std::int64_t y = year - (month <= 2);
  const std::int64_t era = floorDiv(y, 400);
  const std::int64_t yoe = y - era * 400;
  // Days since 1 March: the 153 / 5 slope follows the 31 and 30 day months, so 1 April gives (153
  // + 2) / 5 = 31.
  const std::int64_t doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 400 years hold 146097 days; 719468 is the count from 1 March of year 0 to 1970-01-01, which
  // therefore comes out as 0.
  return era * 146097 + doe - 719468;
}

// The month indexes the table, so it must already be known to lie in 1 to 12.
int daysInMonth(int year, int month) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

// Reads exactly `n` digits.
bool digits(std::string_view s, std::size_t at, int n, int& out) {
  // The length is tested before any character is read, so callers may ask past the end and get
  // false. On a wrong character `out` holds the digits read so far.
  if (at + static_cast<std::size_t>(n) > s.size()) return false;
  out = 0;
  for (int i = 0; i < n; ++i) {
    const char c = s[at + static_cast<std::size_t>(i)];
    if (c < '0' || c > '9') return false;
    out = out * 10 + (c - '0');
  }
  return true;
}

// Empty pieces are kept, so a column left blank still holds its place: "a\t\tb" gives three
// pieces, an empty text one. The views point into `s` and last only as long as its characters.
std::vector<std::string_view> split(std::string_view s, char sep) {
  std::vector<std::string_view> out;
  for (std::size_t from = 0;;) {
    const std::size_t at = s.find(sep, from);
    out.push_back(s.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
    if (at == std::string_view::npos) return out;
    from = at + 1;
  }
}

// A field's words, separated by spaces; an empty field has none.
std::vector<std::string_view> words(std::string_view field) {
  std::vector<std::string_view> out;
  for (std::string_view w : split(field, ' '))
    if (!w.empty()) out.push_back(w);
  return out;
}

// A word of the journal's own: lower-case letters and hyphens.
bool plainWord(std::string_view w) {
  if (w.empty() || w.size() > 32) return false;
  return std::all_of(w.begin(), w.end(), [](char c) { return (c >= 'a' && c <= 'z') || c == '-'; });
}

std::string joined(const std::vector<std::string>& list) {
  std::string out;
  for (const std::string& w : list) {
    if (!plainWord(w)) continue;  // nothing that could break the line or its columns
    if (!out.empty()) out += ' ';
    out += w;
  }
  return out;
}

// Tabs are not trimmed, because they mark columns even when those are empty.
std::string_view trimmed(std::string_view s) {
  while (!s.empty() && (s.back() == '\r' || s.back() == '\n' || s.back() == ' ')) s.remove_suffix(1);
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  return s;
}

}  // namespace

const std::string_view kJournalHeader = "start\tminutes\tcentres\ttours\troutines\tactivity\tsleep-timer\n";

// The offset is added before the division: 23:30 UTC at +60 is 00:30 local and counts on the next
// day.
std::int64_t LocalTime::localDay() const {
  return floorDiv(epochSeconds + static_cast<std::int64_t>(utcOffsetMinutes) * 60, kSecondsPerDay);
}

CivilDate civilFromDays(std::int64_t z) {
  CivilDate d;
  // The remainder of z + 3 by 7, kept in 0 to 6 for days before 1970 too: day 0 gives 3, day -4
  // gives 6, a Sunday.
  d.weekday = static_cast<int>(floorDiv(z + 3, 7) * -7 + z + 3);  // 1970-01-01 was a Thursday
  z += 719468;
  const std::int64_t era = floorDiv(z, 146097);
  const std::int64_t doe = z - era * 146097;
  // Takes out the leap days before dividing by 365. For 1970-01-01, doe is 135080, and (135080 -
  // 92 + 3) / 365 gives year 369 of the era that began in 1600; January then adds one.
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  d.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  d.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  d.year = static_cast<int>(yoe + era * 400 + (d.month <= 2));
  return d;
}

std::string formatLocalTime(const LocalTime& t) {
  const std::int64_t local = t.epochSeconds + static_cast<std::int64_t>(t.utcOffsetMinutes) * 60;
  const std::int64_t day = floorDiv(local, kSecondsPerDay);
  const std::int64_t secs = local - day * kSecondsPerDay;
  const CivilDate d = civilFromDays(day);
  // The sign is printed on its own, since both / and % of a negative offset would carry it: -90
  // becomes "-01:30".
  const int offset = t.utcOffsetMinutes < 0 ? -t.utcOffsetMinutes : t.utcOffsetMinutes;
  char buf[40];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d%c%02d:%02d", d.year, d.month, d.day,
                static_cast<int>(secs / 3600), static_cast<int>(secs / 60 % 60), static_cast<int>(secs % 60),
                t.utcOffsetMinutes < 0 ? '-' : '+', offset / 60, offset % 60);
  return buf;
}

bool parseLocalTime(std::string_view s, LocalTime& out) {
  int year, month, day, hour, minute, second = 0;
  // The size test has to come before the direct reads of s[4] to s[13]; digits() checks its own
  // bounds.
  if (!digits(s, 0, 4, year) || s.size() < 16 || s[4] != '-' || !digits(s, 5, 2, month) || s[7] != '-' ||
      !digits(s, 8, 2, day) || (s[10] != 'T' && s[10] != ' ') || !digits(s, 11, 2, hour) || s[13] != ':' ||
      !digits(s, 14, 2, minute))
    return false;
  std::size_t at = 16;
  if (at < s.size() && s[at] == ':') {
    if (!digits(s, at + 1, 2, second)) return false;
    at += 3;
  }
  int offset = 0;
  if (at < s.size() && s[at] == 'Z') {
    ++at;
  } else if (at < s.size() && (s[at] == '+' || s[at] == '-')) {
    const int sign = s[at] == '-' ? -1 : 1;
    int oh, om;
    if (!digits(s, at + 1, 2, oh)) return false;
    at += 3;
    if (at < s.size() && s[at] == ':') ++at;
    if (!digits(s, at, 2, om)) return false;
    at += 2;
    if (oh > 14 || om > 59) return false;
    offset = sign * (oh * 60 + om);
  }
  // Anything left over fails the whole text. The month is checked before daysInMonth uses it as an
  // index, and second 60, a leap second, is let through.
  if (at != s.size() || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month) || hour > 23 ||
      minute > 59 || second > 60)
    return false;
  // Second 60 is stored as 59, so that it stays within its own minute.
  const std::int64_t local =
      daysFromCivil(year, month, day) * kSecondsPerDay + hour * 3600 + minute * 60 + std::min(second, 59);
  out.epochSeconds = local - static_cast<std::int64_t>(offset) * 60;
  out.utcOffsetMinutes = offset;
  return true;
}

std::string formatJournalLine(const JournalEntry& e) {
  std::string centres;
  for (int c : e.centres) {
    if (c < 1 || c > 7) continue;
    if (!centres.empty()) centres += ' ';
    centres += static_cast<char>('0' + c);
  }
  std::string line = formatLocalTime(e.start);
  // Clamped to the range parseJournalLine accepts, so the number written can be read back.
  line += '\t' + std::to_string(std::clamp(e.minutes, 0, kMaxMinutes));
  line += '\t' + centres;
  line += '\t' + joined(e.tours);
  line += '\t' + joined(e.routines);
  line += '\t' + (plainWord(e.activity) ? e.activity : std::string());
  line += e.sleepTimerEnded ? "\tyes\n" : "\tno\n";
  return line;
}

bool parseJournalLine(std::string_view line, JournalEntry& out) {
  line = trimmed(line);
  if (line.size() > kMaxLineBytes) return false;
  const std::vector<std::string_view> f = split(line, '\t');
  // A newer version may add columns after these: they are left alone.
  if (f.size() < 7) return false;
  // Filled apart from `out`, which is left untouched when a later field is refused.
  JournalEntry e;
  if (!parseLocalTime(trimmed(f[0]), e.start)) return false;
  const std::string_view minutes = trimmed(f[1]);
  int m = 0;
  // Six digits at most keep the sum in digits() far below the limit of an int; the range test then
  // follows.
  if (minutes.empty() || minutes.size() > 6 || !digits(minutes, 0, static_cast<int>(minutes.size()), m) ||
      m > kMaxMinutes)
    return false;
  e.minutes = m;
  for (std::string_view w : words(f[2])) {
    // Only 1 to 7 pass, which summariseJournal relies on when it uses centre - 1 as an index.
    if (w.size() != 1 || w[0] < '1' || w[0] > '7') return false;
    e.centres.push_back(w[0] - '0');
  }
  for (auto [field, list] : {std::pair{f[3], &e.tours}, std::pair{f[4], &e.routines}})
    for (std::string_view w : words(field)) {
      if (!plainWord(w)) return false;
      list->emplace_back(w);
    }
  const std::string_view activity = trimmed(f[5]);
  if (!activity.empty() && !plainWord(activity)) return false;
  e.activity = activity;
  const std::string_view sleep = trimmed(f[6]);
  if (sleep != "yes" && sleep != "no") return false;
  e.sleepTimerEnded = sleep == "yes";
  out = std::move(e);
  return true;
}

JournalRead parseJournal(std::string_view text) {
  JournalRead r;
  // Without its line end, because the lines compared with it have been cut at theirs.
  const std::string_view header = kJournalHeader.substr(0, kJournalHeader.size() - 1);
  int lineNo = 0;
  for (std::size_t from = 0; from < text.size();) {
    std::size_t end = text.find('\n', from);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(from, end - from);
    from = end + 1;
    // Counted before any line is passed over, so the numbers match what a text editor shows.
    ++lineNo;
    const std::string_view t = trimmed(line);
    if (t.empty() || t[0] == '#' || t == header) continue;
    JournalEntry e;
    if (parseJournalLine(t, e))
      r.entries.push_back(std::move(e));
    else
      r.damagedLines.push_back(lineNo);
  }
  return r;
}

std::string damagedLinesNote(const std::vector<int>& lines, std::string_view where) {
  if (lines.empty()) return {};
  constexpr std::size_t kNamed = 5;
  std::string which;
  for (std::size_t i = 0; i < lines.size() && i < kNamed; ++i)
    which += (i ? ", " : "") + std::to_string(lines[i]);
  // Seven lines skipped names the first five and ends "and 2 more".
  if (lines.size() > kNamed) which += " and " + std::to_string(lines.size() - kNamed) + " more";
  return "Journal: skipped " + std::to_string(lines.size()) + (lines.size() == 1 ? " line" : " lines") +
         " of " + std::string(where) + " that cannot be read (" + (lines.size() == 1 ? "line " : "lines ") +
         which + "); kept in the file as " + (lines.size() == 1 ? "it is" : "they are");
}

JournalSummary summariseJournal(const std::vector<JournalEntry>& entries, const LocalTime& now) {
  JournalSummary s;
  const std::int64_t today = s.today = now.localDay();
  const CivilDate date = civilFromDays(today);
  const std::int64_t weekStart = today - date.weekday;
  const std::int64_t monthStart = today - (date.day - 1);
  // Today is one of the 28 days, so the chart starts 27 days back and today lands on index 27.
  const std::int64_t chartStart = today - (kJournalChartDays - 1);
  std::vector<std::int64_t> days;  // the days with practice, for the days counted and in a row
  const JournalEntry* last = nullptr;
  for (const JournalEntry& e : entries) {
    // Looked at before later days are passed over, so a practice dated after today can still be
    // the last one; the days since it are then held at 0 below.
    if (!last || e.start.epochSeconds > last->start.epochSeconds) last = &e;
    const std::int64_t day = e.start.localDay();
    if (day > today) continue;  // a clock set wrong, or a hand-edited line: not in any past period
    days.push_back(day);
    if (day >= weekStart) s.weekMinutes += e.minutes;
    if (day >= monthStart) {
      s.monthMinutes += e.minutes;
      for (int c : e.centres) ++s.monthCentreVisits[static_cast<std::size_t>(c - 1)];
    }
    if (day >= chartStart) {
      s.dayMinutes[static_cast<std::size_t>(day - chartStart)] += e.minutes;
      for (int c : e.centres) ++s.centreVisits[static_cast<std::size_t>(c - 1)];
    }
  }
  // unique() drops only equal neighbours, so the days must be sorted first; two practices on one
  // day then count as one day.
  std::sort(days.begin(), days.end());
  days.erase(std::unique(days.begin(), days.end()), days.end());
  for (std::int64_t d : days) {
    s.weekDays += d >= weekStart;
    s.monthDays += d >= monthStart;
  }
  // Counted back from today, or from yesterday while today has no practice yet.
  std::int64_t expect = !days.empty() && days.back() == today ? today : today - 1;
  // Walks back while each day is the one expected: with today 14 and practice on 10, 12 and 13, it
  // counts 13 and 12 and stops at 11.
  for (auto it = days.rbegin(); it != days.rend() && *it == expect; ++it, --expect) ++s.daysInARow;
  if (last) {
    s.lastPractice = civilFromDays(last->start.localDay());
    s.daysSinceLastPractice = static_cast<int>(std::max<std::int64_t>(0, today - last->start.localDay()));
  }
  return s;
}

std::string longDate(const CivilDate& d) {
  return std::string(kWeekdays[d.weekday]) + " " + std::to_string(d.day) + " " +
         std::string(kMonths[d.month - 1]) + " " + std::to_string(d.year);
}

std::string shortDate(const CivilDate& d) {
  return std::to_string(d.day) + " " + std::string(kMonths[d.month - 1].substr(0, 3));
}

// Zero takes the plural: "0 minutes".
std::string countOf(int n, std::string_view one, std::string_view many) {
  return std::to_string(n) + " " + std::string(n == 1 ? one : many);
}

std::string_view centreName(int centre) { return centre >= 1 && centre <= 7 ? kCentreNames[centre - 1] : ""; }

}  // namespace cr

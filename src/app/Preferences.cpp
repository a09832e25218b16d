/*
 * Reads and writes the remembered settings as a text of `name = value` lines, in a way that leaves
 * a user's own edits alone. The table kFields ties each setting's name to its reader and writer,
 * and parsing, formatting and merging all work from it. Loading follows links to the real file,
 * clears old temporary files, then reads and parses. Saving reads the file again, merges the new
 * values into its text, and puts the result in place by renaming a finished temporary file over
 * it. A file that does not look like this program's is refused by both paths and stays unchanged.
 */
#include "app/Preferences.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/Printable.h"
#include "platform/Resources.h"

namespace cr {

namespace {

constexpr size_t kMaxFileBytes = 64 * 1024;  // the file is a few hundred bytes; more is not ours
constexpr std::string_view kSection = "chakra-room";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// A save writes ".NAME.saving-XXXXXX" beside the file; one older than this was left by a run that
// was killed while saving (a save takes milliseconds, so another run's is never this old).
constexpr auto kStaleSaveAge = std::chrono::minutes(1);
constexpr int kMaxLinks = 40;  // as the kernel allows in a path

// The position in this list is the number kept in Preferences::figures ("woman" is 1), so
// reordering it changes what the stored numbers mean.
constexpr const char* kFigures[] = {"man", "woman", "both", "none"};
// Positions are cast to and from CaptionSize, so the order must match that enum's.
constexpr const char* kCaptionSizes[] = {"small", "medium", "large"};
constexpr const char* kActivities[] = {"yoga",  "tai-chi", "qi-gong", "walk-backwards", "walk",
                                       "stand", "sit",     "pray",    "now-and-then"};

// Takes off a carriage return as well, so that lines ending in CR LF read like the others.
std::string_view trim(std::string_view s) {
  const size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string_view::npos) return {};
  return s.substr(a, s.find_last_not_of(" \t\r") - a + 1);
}

// Exactly "on" or "off"; anything else, "On" included, is refused and `out` is left as it was.
bool onOff(std::string_view v, bool& out) {
  if (v != "on" && v != "off") return false;
  out = v == "on";
  return true;
}
std::string onOff(bool b) { return b ? "on" : "off"; }

// Finds `v` in a list of words and gives its position; `out` changes only on a match.
template <size_t N>
bool word(std::string_view v, const char* const (&words)[N], int& out) {
  for (size_t i = 0; i < N; ++i)
    if (v == words[i]) {
      out = static_cast<int>(i);
      return true;
    }
  return false;
}

// Digits only, so a sign or a space is refused. The limit of six characters keeps `n` at 999999 or
// less, which cannot overflow an int, before the range is checked.
bool number(std::string_view v, int lo, int hi, int& out) {
  if (v.empty() || v.size() > 6) return false;
  int n = 0;
  for (char c : v) {
    if (c < '0' || c > '9') return false;
    n = n * 10 + (c - '0');
  }
  if (n < lo || n > hi) return false;
  out = n;
  return true;
}

// Splits at the first 'x': "1280x720" gives 1280 and 720. Both halves must be in range before
// either is stored, so a bad height cannot leave a new width behind.
bool windowSize(std::string_view v, Preferences& p) {
  const size_t x = v.find('x');
  int w = 0, h = 0;
  if (x == std::string_view::npos || !number(v.substr(0, x), 320, 16384, w) ||
      !number(v.substr(x + 1), 180, 16384, h))
    return false;
  p.windowWidth = w;
  p.windowHeight = h;
  return true;
}

// The program's settings: each one's name, how its value is read (false: not a value it can take;
// the setting is then left as it was) and how it is written.
struct Field {
  // A reader must leave `p` alone when it returns false, and a writer must give text that its own
  // reader takes back.
  std::string_view name;
  bool (*read)(std::string_view v, Preferences& p);
  std::string (*write)(const Preferences& p);
};

const Field kFields[] = {
    {"figures", [](std::string_view v, Preferences& p) { return word(v, kFigures, p.figures); },
     [](const Preferences& p) { return std::string(kFigures[p.figures]); }},
    {"activity",
     [](std::string_view v, Preferences& p) {
       // The position is not needed here: the activity is kept as its word, with "none" in the
       // file standing for an empty string in memory.
       int n = 0;
       if (v != "none" && !word(v, kActivities, n)) return false;
       p.activity = v == "none" ? "" : std::string(v);
       return true;
     },
     [](const Preferences& p) { return p.activity.empty() ? std::string("none") : p.activity; }},
    {"extra-guidance", [](std::string_view v, Preferences& p) { return onOff(v, p.extraGuidance); },
     [](const Preferences& p) { return onOff(p.extraGuidance); }},
    {"voice-volume", [](std::string_view v, Preferences& p) { return number(v, 0, 100, p.voiceVolume); },
     [](const Preferences& p) { return std::to_string(p.voiceVolume); }},
    {"soundscape-volume",
     [](std::string_view v, Preferences& p) { return number(v, 0, 100, p.soundscapeVolume); },
     [](const Preferences& p) { return std::to_string(p.soundscapeVolume); }},
    {"bell-volume", [](std::string_view v, Preferences& p) { return number(v, 0, 100, p.bellVolume); },
     [](const Preferences& p) { return std::to_string(p.bellVolume); }},
    {"mute", [](std::string_view v, Preferences& p) { return onOff(v, p.mute); },
     [](const Preferences& p) { return onOff(p.mute); }},
    {"caption-size",
     [](std::string_view v, Preferences& p) {
       int n = 0;
       if (!word(v, kCaptionSizes, n)) return false;
       p.captionSize = static_cast<CaptionSize>(n);
       return true;
     },
     [](const Preferences& p) { return std::string(kCaptionSizes[static_cast<int>(p.captionSize)]); }},
    {"controls",
     [](std::string_view v, Preferences& p) {
       if (v != "always" && v != "fade") return false;
       p.alwaysShowControls = v == "always";
       return true;
     },
     [](const Preferences& p) { return std::string(p.alwaysShowControls ? "always" : "fade"); }},
    {"reduced-motion", [](std::string_view v, Preferences& p) { return onOff(v, p.reducedMotion); },
     [](const Preferences& p) { return onOff(p.reducedMotion); }},
    {"journal", [](std::string_view v, Preferences& p) { return onOff(v, p.keepJournal); },
     [](const Preferences& p) { return onOff(p.keepJournal); }},
    {"streaks", [](std::string_view v, Preferences& p) { return onOff(v, p.showStreaks); },
     [](const Preferences& p) { return onOff(p.showStreaks); }},
    {"window", windowSize,
     [](const Preferences& p) {
       return std::to_string(p.windowWidth) + "x" + std::to_string(p.windowHeight);
     }},
    {"fullscreen", [](std::string_view v, Preferences& p) { return onOff(v, p.fullscreen); },
     [](const Preferences& p) { return onOff(p.fullscreen); }},
};

// The pointer is into kFields itself, which lets mergePreferences get the setting's index by
// subtraction; null for an unknown name.
const Field* field(std::string_view name) {
  for (const Field& f : kFields)
    if (f.name == name) return &f;
  return nullptr;
}

// One line of a settings text, as the reader sees it.
struct Line {
  // The views point into the text given to readLines, so that text must outlive the lines.
  enum Kind { Blank, Comment, Section, Setting, Other } kind = Blank;
  std::string_view raw;         // the line without its newline
  bool ours = false;            // in the program's section (or before any section)
  std::string_view key, value;  // a setting's name and value (a comment after " #" is not in it)
  size_t valueAt = 0;           // where the value starts in `raw`
};

bool nameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
         c == '.';
}

// The lines of a text (without a byte-order mark), each told apart.
std::vector<Line> readLines(std::string_view text) {
  std::vector<Line> lines;
  // Lines before the first section header count as the program's, so a file of bare settings works
  // too.
  bool ours = true;
  for (size_t at = 0; at < text.size();) {
    // Without a further newline, find gives npos and min turns it into the end of the text. A
    // newline at the very end starts no extra line: "a\nb\n" gives two.
    const size_t end = std::min(text.find('\n', at), text.size());
    Line l;
    l.raw = text.substr(at, end - at);
    at = end + 1;
    const std::string_view t = trim(l.raw);
    if (t.empty()) {
      l.kind = Line::Blank;
    } else if (t[0] == '#' || t[0] == ';') {
      l.kind = Line::Comment;
    } else if (t.front() == '[' && t.back() == ']' && t.size() > 2) {
      l.kind = Line::Section;
      // Another program's section turns this off until a [chakra-room] header turns it on again.
      ours = trim(t.substr(1, t.size() - 2)) == kSection;
    } else if (const size_t eq = l.raw.find('='); eq != std::string_view::npos) {
      l.key = trim(l.raw.substr(0, eq));
      bool named = !l.key.empty();
      // One character outside the allowed set makes the line Other: "my key = 1" is no setting,
      // because of the space in its name.
      for (char c : l.key) named = named && nameChar(c);
      l.kind = named ? Line::Setting : Line::Other;
      // The value, from its first character to its last before a comment (" # ..." or " ; ...").
      size_t v = eq + 1;
      while (v < l.raw.size() && (l.raw[v] == ' ' || l.raw[v] == '\t')) ++v;
      // `e` stays one past the last character that is not blank, so blanks before a comment are
      // left out. In "mute = on  # x" the value starts at 7, `e` stops at 9 and the '#' at 11 ends
      // the loop. A '#' or ';' with no blank before it, or in the value's first place, belongs to
      // the value.
      size_t e = v;
      for (size_t i = v; i < l.raw.size(); ++i) {
        if ((l.raw[i] == '#' || l.raw[i] == ';') && i > v && (l.raw[i - 1] == ' ' || l.raw[i - 1] == '\t'))
          break;
        if (l.raw[i] != ' ' && l.raw[i] != '\t' && l.raw[i] != '\r') e = i + 1;
      }
      l.valueAt = v;
      l.value = l.raw.substr(v, e - v);
    } else {
      l.kind = Line::Other;
    }
    // Set after the header is handled, so a section line itself says whether the section it opens
    // is the program's.
    l.ours = ours;
    lines.push_back(l);
  }
  return lines;
}

std::string_view withoutMark(std::string_view text) {
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());
  return text;
}

}  // namespace

// Finds the file a chain of links ends at, so that the rename in writePreferences replaces that
// file and not the link. A path that does not exist is returned as it is, since a first save has
// to create it. An empty result comes with the reason in `error` when a link cannot be read or the
// chain is too long.
std::string followLinks(const std::string& path, std::string& error) {
  namespace fs = std::filesystem;
  fs::path p(path);
  for (int i = 0; i < kMaxLinks; ++i) {
    struct stat st {};
    if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return p.string();
    std::error_code ec;
    const fs::path to = fs::read_symlink(p, ec);
    if (ec) {
      error = "cannot follow the link " + quotedValue(p.string()) + ": " + ec.message();
      return {};
    }
    p = to.is_absolute() ? to : p.parent_path() / to;
  }
  error = quotedValue(path) + " is a loop of links";
  return {};
}

namespace {

// For settings.ini this gives ".settings.ini.saving-". Saving and clearing up both use it, so the
// two agree on the name.
std::string tempPrefix(const std::filesystem::path& target) {
  return "." + target.filename().string() + ".saving-";
}

// Removes the temporary files an interrupted save of `target` left beside it.
void removeStaleSaves(const std::filesystem::path& target) {
  namespace fs = std::filesystem;
  const std::string prefix = tempPrefix(target);
  const fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
  std::error_code ec;
  const auto now = fs::file_time_type::clock::now();
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // The six more characters are the ones mkstemp puts in place of XXXXXX; a name of any other
    // length is left alone.
    if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0) continue;
    std::error_code e;
    // is_regular_file looks through a link, so links are ruled out separately. The age check
    // spares a save that another instance is making right now.
    if (it->is_regular_file(e) && !it->is_symlink(e) &&
        now - fs::last_write_time(it->path(), e) > kStaleSaveAge)
      fs::remove(it->path(), e);
  }
}

// What a settings file holds now: its text, mode and owner. `exists` false for a file not made yet.
struct FileNow {
  bool exists = false;
  std::string text;
  struct stat st {};
};

// Reads the file at `path` (no link followed by the caller need be); false, with the reason, for
// anything that is not a readable regular file holding settings.
bool readSettingsFile(const std::string& path, FileNow& now, Preferences& values, std::string& problem) {
  // A missing file is a success with `exists` false and the values untouched. Other failures of
  // stat go on to openRegularFile, which gives the reason.
  if (::stat(path.c_str(), &now.st) != 0 && errno == ENOENT) return true;  // nothing there yet
  std::string why;
  const int fd = openRegularFile(path, why);
  if (fd < 0) {
    problem = quotedValue(path) + " cannot be read (" + why + ")";
    return false;
  }
  // Asked again of the open descriptor, so that the mode and owner kept for a save are those of
  // the file whose text is read.
  now.exists = ::fstat(fd, &now.st) == 0;
  // Room for one byte over the limit: if that byte gets filled, the file is too long, and no more
  // of it need be read to know so.
  now.text.resize(kMaxFileBytes + 1);
  size_t got = 0;
  while (got < now.text.size()) {
    const ssize_t n = ::read(fd, now.text.data() + got, now.text.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      problem = quotedValue(path) + " cannot be read (" + std::strerror(errno) + ")";
      ::close(fd);
      return false;
    }
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  ::close(fd);
  now.text.resize(got);
  if (got > kMaxFileBytes) {
    problem = quotedValue(path) + " is too long to be a settings file";
    return false;
  }
  std::string why2;
  if (!parsePreferences(now.text, values, why2)) {
    problem = quotedValue(path) + " holds no settings (" + why2 + ")";
    values = {};
    return false;
  }
  // True together with a problem means that the file is usable but some lines were passed over;
  // callers have to look at both.
  if (!why2.empty()) problem = quotedValue(path) + ": " + why2;
  return true;
}

}  // namespace

// An XDG variable counts only when it holds an absolute path: "/cfg" gives /cfg/chakra-room/NAME,
// while "cfg" is ignored and HOME is tried. Empty when neither helps. The journal's default path
// is built here too.
std::string userFilePath(const char* xdgVariable, const char* underHome, const char* name) {
  const char* xdg = std::getenv(xdgVariable);
  if (xdg && *xdg == '/') return std::string(xdg) + "/chakra-room/" + name;
  const char* home = std::getenv("HOME");
  if (home && *home) return std::string(home) + "/" + underHome + "/chakra-room/" + name;
  return {};
}

std::string defaultPreferencesPath() { return userFilePath("XDG_CONFIG_HOME", ".config", "settings.ini"); }

// The text of a new file: the settings in the order of kFields, under the program's section
// header.
std::string formatPreferences(const Preferences& p) {
  std::string o = "# Chakra Room remembers these between runs; delete the file to start afresh.\n[" +
                  std::string(kSection) + "]\n";
  for (const Field& f : kFields) o += std::string(f.name) + " = " + f.write(p) + "\n";
  return o;
}

// Starts from the defaults, so a setting that is absent or has a bad value keeps its default.
// `out` is written only on success. True with a non-empty `problem` means that some lines were
// passed over.
bool parsePreferences(const std::string& text, Preferences& out, std::string& problem) {
  problem.clear();
  if (text.find('\0') != std::string::npos) {
    problem = "it holds bytes that are not text";
    return false;
  }
  Preferences p;
  bool ours = false;  // a line of the program's own: its section or one of its settings
  int lineNo = 0, bad = 0, others = 0;
  for (const Line& l : readLines(withoutMark(text))) {
    ++lineNo;
    std::string why;
    if (l.kind == Line::Section) {
      ours = ours || l.ours;
    } else if (l.kind == Line::Other) {
      ++others;
      why = "not a 'name = value' line";
    } else if (l.kind == Line::Setting && l.ours) {
      if (const Field* f = field(l.key)) {
        // Set before the value is read: a known name shows that the file is the program's, even
        // when its value is bad.
        ours = true;
        if (!f->read(l.value, p)) why = quotedValue(l.key) + " cannot be " + quotedValue(l.value);
      } else {
        ++others;  // a name this version does not know: a newer one may have written it
      }
    } else if (l.kind == Line::Setting) {
      ++others;
    }
    if (why.empty()) continue;
    if (++bad == 1) problem = "line " + std::to_string(lineNo) + ": " + why;
  }
  // Content with no sign of this program means another program's file, and refusing it keeps a
  // save from adding to it. An empty file, or one of comments alone, has no such content and is
  // accepted.
  if (!ours && others > 0) {
    if (problem.empty()) problem = "none of its lines is a setting of this program";
    return false;
  }
  if (bad > 1) problem += " (and " + std::to_string(bad - 1) + " more lines)";
  if (bad > 0) problem += "; passed over, the other settings are kept";
  out = p;
  return true;
}

// Changes only the values that differ and adds the settings that are missing; comments, unknown
// names, other sections and the order of lines stay. A text of nothing but blanks is replaced by a
// fresh one.
std::string mergePreferences(const std::string& text, const Preferences& p) {
  const std::string_view body = withoutMark(text);
  const std::vector<Line> lines = readLines(body);
  if (body.find_first_not_of(" \t\r\n") == std::string_view::npos) return formatPreferences(p);
  bool seen[std::size(kFields)] = {};
  bool sections = false, ourSection = false;
  // lines.size() means that no place has been found, as no line has that index.
  size_t insertAfter = lines.size();  // after the last line of a setting of ours; none yet
  for (size_t i = 0; i < lines.size(); ++i) {
    const Line& l = lines[i];
    if (l.kind == Line::Section) {
      sections = true;
      if (l.ours) {
        ourSection = true;
        // The header is a place to insert as well, so a section without settings gets them right
        // under it.
        insertAfter = i;
      }
    }
    if (l.kind == Line::Setting && l.ours)
      if (const Field* f = field(l.key)) {
        // A name that occurs twice is marked once, and both of its lines get the new value below.
        seen[f - kFields] = true;
        insertAfter = i;
      }
  }
  std::string missing;
  for (size_t k = 0; k < std::size(kFields); ++k)
    if (!seen[k]) missing += std::string(kFields[k].name) + " = " + kFields[k].write(p) + "\n";
  if (!missing.empty() && insertAfter == lines.size()) {
    if (!sections) {
      // With no sections at all, every line is in the program's part, so the missing settings can
      // follow the last one.
      insertAfter = lines.empty() ? lines.size() : lines.size() - 1;
    } else if (!ourSection) {
      // The file has only other programs' sections; without a header of its own, the added
      // settings would fall into the last of them.
      missing = "\n[" + std::string(kSection) + "]\n" + missing;
      insertAfter = lines.size() - 1;
    }
  }

  std::string out(text.substr(0, text.size() - body.size()));  // the mark, when there is one
  for (size_t i = 0; i < lines.size(); ++i) {
    const Line& l = lines[i];
    const Field* f = l.kind == Line::Setting && l.ours ? field(l.key) : nullptr;
    const std::string value = f ? f->write(p) : std::string();
    // Only the value's own characters are replaced, so spacing, comment and carriage return
    // survive: "mute = off  # quiet" becomes "mute = on  # quiet". A line with an equal value is
    // copied as it stands.
    if (f && value != l.value) {
      out.append(l.raw.substr(0, l.valueAt)).append(value).append(l.raw.substr(l.valueAt + l.value.size()));
    } else {
      out.append(l.raw);
    }
    // Every line had its newline but perhaps the last.
    if (i + 1 < lines.size() || body.back() == '\n' || i == insertAfter) out += '\n';
    if (i == insertAfter) {
      out += missing;
      missing.clear();
    }
  }
  return out + missing;  // an empty text gets them all
}

// `problem` is the detailed reason and `note` the short text for the user. `saveable` false tells
// the caller that the file was refused.
LoadedPreferences loadPreferences(const std::string& path) {
  LoadedPreferences r;
  const std::string target = followLinks(path, r.problem);
  if (!target.empty()) {
    removeStaleSaves(target);
    FileNow now;
    r.saveable = readSettingsFile(target, now, r.values, r.problem);
  } else {
    r.saveable = false;
  }
  if (!r.saveable) {
    r.problem += "; it is left as it is";
    r.note = "Your settings file could not be used, so the settings\nof this session will not be kept.";
  } else if (!r.problem.empty()) {
    r.note =
        "A line of your settings file could not be read and was\npassed over; the other settings are kept.";
  }
  return r;
}

// For callers that need only the values and the reason; `saveable` and the note are dropped.
Preferences readPreferences(const std::string& path, std::string& problem) {
  LoadedPreferences r = loadPreferences(path);
  problem = r.problem;
  return r.values;
}

// Until the rename at the end the target is not touched, so a failure on the way leaves the old
// settings whole.
bool writePreferences(const std::string& path, const Preferences& p, std::string& error) {
  namespace fs = std::filesystem;
  const std::string target = followLinks(path, error);
  if (target.empty()) return false;
  FileNow now;
  Preferences old;
  std::string problem;
  // The file is read afresh, so edits made since it was loaded go into the merge, and a file that
  // is not the program's is refused here too. The parsed values in `old` are not used.
  if (!readSettingsFile(target, now, old, problem)) {
    error = problem + "; it is left as it is";
    return false;
  }
  const std::string text = now.exists ? mergePreferences(now.text, p) : formatPreferences(p);
  // Equal text ends the save here, before any folder or temporary file is made.
  if (now.exists && text == now.text) return true;  // nothing to change
  std::error_code ec;
  const fs::path to(target);
  if (to.has_parent_path()) fs::create_directories(to.parent_path(), ec);
  // The temporary file sits beside the target, so the rename stays on one file system.
  std::string tmp =
      ((to.has_parent_path() ? to.parent_path() : fs::path(".")) / tempPrefix(to)).string() + "XXXXXX";
  const int fd = mkstemp(tmp.data());  // 0600 under the umask: right for a new file
  if (fd < 0) {
    error = "cannot write beside " + quotedValue(target) + ": " + std::strerror(errno);
    return false;
  }
  bool ok = true;
  for (size_t done = 0; ok && done < text.size();) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    // A write that takes no bytes counts as a failure; otherwise the loop could go on without end.
    ok = n > 0;
    if (ok) done += static_cast<size_t>(n);
  }
  if (ok && now.exists) {
    // The file keeps its mode, and its owner where the program may give it (run as root).
    ok = ::fchmod(fd, now.st.st_mode & 07777) == 0;
    if (ok && (now.st.st_uid != ::geteuid() || now.st.st_gid != ::getegid())) {
      // The result is ignored on purpose: an ordinary user may not give files away, and the save
      // is still worth finishing.
      [[maybe_unused]] const int given = ::fchown(fd, now.st.st_uid, now.st.st_gid);
    }
  }
  // The data goes to the disk before the rename, so that after a power cut the target's name does
  // not lead to a file whose contents were never written.
  if (ok) ok = ::fsync(fd) == 0;
  // Kept now because close may change errno before the message is made.
  const int saved = errno;
  if (::close(fd) != 0) ok = false;
  // The rename swaps the files in one step: a reader finds the old text or the new one, not a part
  // of either.
  if (ok && std::rename(tmp.c_str(), target.c_str()) == 0) return true;
  error = "cannot write " + quotedValue(target) + ": " + std::strerror(ok ? errno : saved);
  ::unlink(tmp.c_str());
  return false;
}

}  // namespace cr

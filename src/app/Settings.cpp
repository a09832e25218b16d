/*
 * Turns the command line into checked Settings and works out the files, folders and configuration
 * that follow from them. parseSettings and usageText both walk the table kOptionHelp, so the
 * options accepted and the options described come from one list. The helpers for assets look for
 * folders beside the program and under its install prefix, and checkSameFiles compares the paths
 * the settings lead to. makeConfig then joins the settings and the chosen assets folder into an
 * AppConfig. Errors are returned as text, empty when all is well; the shared state is getopt's own
 * globals, so parseSettings must not run in two threads at once.
 */
#include "app/Settings.h"

#include "app/JournalFile.h"
#include "app/Preferences.h"

#include <getopt.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <sys/stat.h>

#include "app/Options.h"
#include "platform/Printable.h"

#ifndef CHAKRA_VERSION
// Has to be a string literal, with its quotes, when the build defines it: versionText joins it to
// its neighbours at compile time.
#define CHAKRA_VERSION "0.1"
#endif
// The assets folder below an install prefix.
#ifndef CHAKRA_DATA_SUBDIR
#define CHAKRA_DATA_SUBDIR "share/chakra-room/assets"
#endif
#ifndef CHAKRA_INSTALL_ASSETS_DIR
// An absolute path, since it is tried as it stands, after the folders worked out from the
// program's own place.
#define CHAKRA_INSTALL_ASSETS_DIR "/usr/local/share/chakra-room/assets"
#endif

namespace cr {

namespace {

bool parseDouble(const std::string& s, double& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  errno = 0;
  out = std::strtod(s.c_str(), &end);
  // Text left after the number, as in "5s", is refused, and so are "inf" and "nan". An overflow
  // such as "1e999" shows in errno, hence the reset before the call.
  return errno == 0 && end && *end == '\0' && std::isfinite(out);
}

// Decimal only, with an optional sign. Callers set their own limits on the long long before they
// narrow it to int.
bool parseInteger(const std::string& s, long long& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  errno = 0;
  out = std::strtoll(s.c_str(), &end, 10);
  return errno == 0 && end && *end == '\0';
}

bool parseUnsigned(const std::string& s, unsigned long long& out) {
  // strtoull accepts "-1" and wraps it round to 18446744073709551615, so a leading sign is refused
  // before it is called.
  if (s.empty() || s[0] == '-' || s[0] == '+') return false;
  char* end = nullptr;
  errno = 0;
  out = std::strtoull(s.c_str(), &end, 10);
  return errno == 0 && end && *end == '\0';
}

// The names match exactly, in lower case; out is left alone when none does.
bool parsePlatform(const std::string& s, PlatformId& out) {
  static const std::pair<const char*, PlatformId> kNames[] = {
      {"linux", PlatformId::Linux},     {"windows", PlatformId::Windows}, {"macos", PlatformId::MacOS},
      {"android", PlatformId::Android}, {"iphone", PlatformId::IPhone},   {"tvos", PlatformId::TvOS},
      {"other", PlatformId::Other}};
  for (auto& [name, id] : kNames)
    if (s == name) {
      out = id;
      return true;
    }
  return false;
}

bool isHttpUrl(const std::string& s) {
  auto starts = [&](const char* p) {
    return s.rfind(p, 0) == 0 && s.size() > std::char_traits<char>::length(p);
  };
  if (!starts("http://") && !starts("https://")) return false;
  for (unsigned char c : s)
    if (c <= 0x20 || c == 0x7f) return false;  // no blanks or control characters in an address
  return true;
}

}  // namespace

std::string usageText() {
  constexpr std::size_t kColumn = 28;  // where the meanings start
  constexpr std::size_t kWidth = 79;   // longer meanings go on under themselves
  std::string out =
      "Usage: chakra-room [OPTION]...\n"
      "A guided meditation on the seven chakras, in a window.\n";
  for (const auto& [section, title] : {std::pair{OptionSection::User, "Options:"},
                                       std::pair{OptionSection::Testing, "Options for testing:"}}) {
    out += std::string("\n") + title + "\n";
    for (const OptionHelp& o : kOptionHelp) {
      if (o.section != section) continue;
      std::string line = o.letter ? std::string("  -") + o.letter + ", " : std::string(6, ' ');
      line += std::string(o.option);
      if (!o.argument.empty()) line += " " + std::string(o.argument);
      // Pads to column 28, or to two blanks past the option when it is too long for that: a line
      // of 10 characters grows to 28, one of 30 to 32, and its meaning starts further right.
      line.resize(std::max(line.size() + 2, kColumn), ' ');
      std::string_view rest = o.meaning;
      while (line.size() + rest.size() > kWidth) {
        // Finds the last blank that still keeps the line within 79. With 28 columns used the
        // search starts at index 51: a blank there leaves 51 characters of text, which fill the
        // line exactly.
        const std::size_t cut = rest.rfind(' ', kWidth - line.size());
        // A word with no blank to break at runs over the width; without this way out the loop
        // would not end.
        if (cut == std::string_view::npos || cut == 0) break;
        out += line + std::string(rest.substr(0, cut)) + "\n";
        line.assign(kColumn, ' ');
        // The blank at the break is dropped as well, so the next line starts with a word.
        rest.remove_prefix(cut + 1);
      }
      out += line + std::string(rest) + "\n";
    }
  }
  out +=
      "\nAn option's value may also follow an equals sign (--seconds=5).\n"
      "The manual page chakra-room(1) tells more.\n";
  return out;
}

std::string versionText() {
  return "chakra-room " CHAKRA_VERSION
         "\n"
         "Licence: MIT (the fonts and voices it uses keep their own licences)\n"
         "This is free software: you may change and share it. There is NO WARRANTY,\n"
         "to the extent permitted by law.\n";
}

// Stops at the first error. The error and the settings read so far come back together, so a caller
// must look at the error before it uses the settings.
ParseResult parseSettings(const std::vector<std::string>& args) {
  ParseResult r;
  Settings& s = r.settings;
  auto fail = [&](std::string msg) {
    r.error = std::move(msg);
    return r;
  };
  // GNU getopt_long reads the command line (--opt VALUE, --opt=VALUE, unambiguous abbreviations,
  // "--" ending the options) from the option table; each option then has its handler below.
  std::vector<option> table;
  std::string letters = ":";  // a leading colon: a missing value is told apart from an unknown option
  for (const OptionHelp& o : kOptionHelp) {
    // The "--" is skipped because getopt wants the bare name, and it reads a C string, so the
    // option's text must end in a null. The code is the entry's index plus 256, entry 0 giving
    // 256, which keeps it apart from the letters and from getopt's ":" and "?".
    table.push_back({o.option.data() + 2, o.argument.empty() ? no_argument : required_argument, nullptr,
                     static_cast<int>(&o - kOptionHelp) + 256});
    // No colon follows the letter, so getopt takes no value for a short option; an option that
    // needs one could not be given by its letter.
    if (o.letter) letters += o.letter;
  }
  // An entry of zeros marks the end of the table for getopt.
  table.push_back({nullptr, 0, nullptr, 0});
  // getopt skips the first word as the program's name. The words are complete before the pointers
  // to them are taken below, since a growing vector could move them.
  std::vector<std::string> words = {"chakra-room"};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  const int argc = static_cast<int>(words.size());
  optind = 0;  // starts getopt afresh
  opterr = 0;  // its messages are ours
  for (int got; (got = getopt_long(argc, argv.data(), letters.c_str(), table.data(), nullptr)) != -1;) {
    // After a long option optind stands past the word just read, or past its separate value. For
    // the errors below no value was taken, so this is the word as the user wrote it.
    const std::string given = argv[optind - 1] ? argv[optind - 1] : "";
    if (got == ':') return fail("option " + quotedValue(given.substr(0, given.find('='))) + " needs a value");
    const OptionHelp* o = nullptr;
    // A long name arrives as its index plus 256, a letter as itself; both lead to the same entry,
    // so the handlers below need to know the long name only.
    for (const OptionHelp& h : kOptionHelp)
      if (got == static_cast<int>(&h - kOptionHelp) + 256 || (got == h.letter && h.letter)) o = &h;
    // getopt returns "?" alike for an unknown option, an ambiguous abbreviation and a value given
    // to an option that takes none. The steps below tell these apart to give each its own message.
    if (!o) {
      if (given.rfind("--", 0) != 0)
        return fail("unknown option " + quotedValue("-" + std::string(1, static_cast<char>(optopt))) +
                    " (see --help)");
      const std::string name = given.substr(0, given.find('='));
      std::string starting;  // the options an abbreviation could be
      for (const OptionHelp& h : kOptionHelp) {
        // The full name is known and takes no value, yet getopt refused it: there was an equals
        // sign, as in "--help=1".
        if (h.option == name && h.argument.empty()) return fail("option " + name + " takes no value");
        if (h.option.rfind(name, 0) == 0) starting += (starting.empty() ? "" : ", ") + std::string(h.option);
      }
      // A comma in the list means at least two options start with the name. The size test leaves
      // out a bare "--", which every long option starts with.
      if (name.size() > 2 && starting.find(',') != std::string::npos)
        return fail("option " + quotedValue(name) + " could be any of " + starting);
      return fail("unknown option " + quotedValue(given) + " (see --help)");
    }
    const std::string a(o->option);
    // True when getopt handed over a value, which may be empty: "--seed=" gives "" and true, and
    // it is then up to the option's own check to refuse it.
    auto value = [&](std::string& out) {
      out = optarg ? optarg : "";
      return optarg != nullptr;
    };
    std::string v;
    if (a == "--help") {
      s.help = true;
    } else if (a == "--version") {
      s.version = true;
    } else if (a == "--headless") {
      s.headless = true;
    } else if (a == "--hmd") {
      s.hmd = true;
    } else if (a == "--fullscreen") {
      s.fullscreen = true;
    } else if (a == "--no-settings") {
      s.noSettings = true;
    } else if (a == "--no-journal") {
      s.noJournal = true;
    } else if (a == "--journal-summary") {
      s.journalSummary = true;
    } else if (a == "--screenshot-live") {
      s.screenshotLive = true;
    } else if (a == "--seconds" || a == "--screenshot-at") {
      double d;
      if (!value(v)) return fail("option " + a + " needs a number of seconds");
      // The limits are tested here for both options; how the two times fit together is checked
      // after the loop.
      if (!parseDouble(v, d) || d < 0 || d > 1e9)
        return fail("option " + a + " takes a number of seconds from 0 to 1e9, not " + quotedValue(v));
      (a == "--seconds" ? s.seconds : s.screenshotAt) = d;
    } else if (a == "--frames") {
      long long n;
      if (!value(v)) return fail("option --frames needs a number of frames");
      if (!parseInteger(v, n) || n < 1)
        return fail("option --frames takes a whole number above 0, not " + quotedValue(v));
      s.frames = n;
    } else if (a == "--fps") {
      long long n;
      if (!value(v)) return fail("option --fps needs a frame rate");
      if (!parseInteger(v, n) || n < 1 || n > 1000)
        return fail("option --fps takes a whole number from 1 to 1000, not " + quotedValue(v));
      s.fps = static_cast<int>(n);
      // Remembered apart from the rate itself, because a frame count sets an end in seconds only
      // when the rate was asked for.
      s.fpsGiven = true;
    } else if (a == "--seed") {
      unsigned long long n;
      if (!value(v)) return fail("option --seed needs a number");
      if (!parseUnsigned(v, n))
        return fail("option --seed takes a whole number from 0, not " + quotedValue(v));
      s.seed = n;
    } else if (a == "--script" || a == "--trace" || a == "--log" || a == "--assets" || a == "--screenshot" ||
               a == "--settings" || a == "--journal") {
      // "--trace=" has a value, but an empty one. It is refused because an empty name in the
      // settings stands for an option that was not given.
      if (!value(v) || v.empty()) return fail("option " + a + " needs a file or folder name");
      if (a == "--script") s.scriptFile = v;
      if (a == "--trace") s.traceFile = v;
      if (a == "--log") s.logFile = v;
      if (a == "--assets") s.assetsDir = v;
      if (a == "--screenshot") s.screenshotFile = v;
      if (a == "--settings") s.settingsFile = v;
      if (a == "--journal") s.journalFile = v;
    } else if (a == "--platform") {
      if (!value(v)) return fail("option --platform needs a name");
      if (!parsePlatform(v, s.platform))
        return fail("option --platform takes linux, windows, macos, android, iphone, tvos or other, not " +
                    quotedValue(v));
    } else if (a == "--help-site") {
      if (!value(v)) return fail("option --help-site needs an http or https address");
      if (!isHttpUrl(v))
        return fail("option --help-site takes an http or https address, not " + quotedValue(v));
      while (!v.empty() && v.back() == '/') v.pop_back();
      // Stored without slashes at its end, the same form as the folder address makeConfig builds
      // when no site is given.
      s.helpSite = v;
    } else if (a == "--window") {
      if (!value(v)) return fail("option --window needs a size WxH");
      // "1280x720" splits at index 4 into 1280 and 720. A second "x" stays in the height and makes
      // it unreadable, and "1280x" leaves an empty height, which parseInteger refuses.
      auto x = v.find('x');
      long long w = 0, h = 0;
      if (x == std::string::npos || !parseInteger(v.substr(0, x), w) || !parseInteger(v.substr(x + 1), h) ||
          w < 64 || h < 64 || w > 16384 || h > 16384)
        return fail("option --window takes a size like 1280x720 (64 to 16384 each way), not " +
                    quotedValue(v));
      s.windowWidth = static_cast<int>(w);
      s.windowHeight = static_cast<int>(h);
      s.windowGiven = true;
    }
  }
  // getopt moves words that are not options to the end of argv, so optind now points at the first
  // of them, wherever it was written.
  if (optind < argc)
    return fail("unexpected " + quotedValue(argv[optind]) + ": chakra-room takes options only (see --help)");
  // Options that depend on each other are checked once all are read, so their order on the command
  // line does not matter.
  if (s.noSettings && !s.settingsFile.empty())
    return fail("options --settings and --no-settings exclude each other");
  if (s.noJournal && (!s.journalFile.empty() || s.journalSummary))
    return fail(std::string("options ") + (s.journalSummary ? "--journal-summary" : "--journal") +
                " and --no-journal exclude each other");
  if (s.screenshotAt && s.screenshotFile.empty())
    return fail("option --screenshot-at needs --screenshot FILE");
  if (!s.screenshotFile.empty() && !s.screenshotAt)
    return fail("option --screenshot needs --screenshot-at S");
  if (s.screenshotLive && s.screenshotFile.empty())
    return fail("option --screenshot-live needs --screenshot FILE");
  if (!s.screenshotFile.empty() && s.headless)
    return fail("option --screenshot needs a window: it cannot go with --headless");
  // A picture asked for after the run's end would never be taken.
  const double end =
      std::min(s.seconds.value_or(1e18), s.frames && s.fpsGiven ? double(*s.frames) / s.fps : 1e18);
  // With "--frames 300 --fps 60" the end is 300 / 60 = 5 seconds: a picture at 5 passes, one at 6
  // is refused. When both limits are given the earlier one counts, and 1e18 stands for no limit,
  // far above the 1e9 an option can ask for.
  if (s.screenshotAt && *s.screenshotAt > end)
    return fail("option --screenshot-at asks for a picture after the run's end (--seconds or --frames)");
  return r;
}

std::string executablePath(const char* argv0) {
  std::error_code ec;
  // The link in /proc names the running program even when it was found through PATH and argv0
  // holds a bare name. Where it cannot be read, argv0 has to do.
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string(argv0 ? argv0 : "") : self.string();
}

// The order is the order of preference: defaultAssetsDir takes the first folder that holds assets.
// For /opt/x/bin/chakra-room the list starts with /opt/x/bin/assets and, with the default
// subfolder, /opt/x/share/chakra-room/assets.
std::vector<std::string> assetsFolders(const std::string& executablePath) {
  namespace fs = std::filesystem;
  std::vector<std::string> out;
  auto add = [&](const fs::path& dir) {
    const std::string d = dir.lexically_normal().string();
    // Folders are compared in normal form, so a program installed under /usr/local does not list
    // its share folder twice.
    if (std::find(out.begin(), out.end(), d) == out.end()) out.push_back(d);
  };
  std::error_code ec;
  // Links are resolved first, so a program started through a link looks beside the real file and
  // not beside the link.
  const fs::path exe = fs::weakly_canonical(fs::path(executablePath), ec);
  // Beside the program in its build folder; or, installed under any prefix, in that prefix's share
  // folder (bin/chakra-room finds share/chakra-room/assets); else where it was built to go.
  if (!ec) {
    add(exe.parent_path() / "assets");
    add(exe.parent_path().parent_path() / CHAKRA_DATA_SUBDIR);
  }
  // Added whatever happened above, so the list has at least one entry; defaultAssetsDir relies on
  // that.
  add(CHAKRA_INSTALL_ASSETS_DIR);
  return out;
}

// One regular file directly in audio or in sprites is enough; subfolders are not searched, and a
// folder that is missing or cannot be read counts as holding nothing. An existing but empty assets
// folder therefore does not hide a full one later in the list.
bool holdsAssets(const std::string& dir) {
  namespace fs = std::filesystem;
  for (const char* kind : {"audio", "sprites"}) {
    std::error_code ec;
    for (fs::directory_iterator it(fs::path(dir) / kind, ec), end; !ec && it != end; it.increment(ec))
      if (it->is_regular_file(ec)) return true;
  }
  return false;
}

std::string defaultAssetsDir(const std::string& executablePath) {
  const std::vector<std::string> folders = assetsFolders(executablePath);
  for (const std::string& dir : folders)
    if (holdsAssets(dir)) return dir;
  // None holds them: the one an installed program's would be in, which the messages then name.
  return folders.size() > 1 ? folders[1] : folders[0];
}

std::string checkAssetsDir(const std::string& dir) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return "assets folder " + quotedValue(dir) + " is not a readable folder";
  // Being a folder does not mean it can be listed; opening it here brings out a missing permission
  // with the system's own reason.
  fs::directory_iterator it(dir, ec);
  if (ec) return "assets folder " + quotedValue(dir) + " cannot be read: " + ec.message();
  return {};
}

// A local folder as a file address: every byte outside the unreserved set and "/" is
// percent-encoded, so a space or a "#" in a folder name cannot change what the address means.
std::string fileUrl(const std::string& path) {
  static const char* kHex = "0123456789ABCDEF";
  std::string out = "file://";
  // Bytes are taken as unsigned because isalnum is not defined for negative values and the shifts
  // below index kHex.
  for (unsigned char ch : path) {
    if (std::isalnum(ch) || ch == '/' || ch == '-' || ch == '_' || ch == '.' || ch == '~') {
      out += static_cast<char>(ch);
    } else {
      out += '%';
      // High half first: a blank is 0x20 and becomes "%20", a "#" is 0x23 and becomes "%23". A
      // letter of several UTF-8 bytes gets one such group for each byte.
      out += kHex[ch >> 4];
      out += kHex[ch & 15];
    }
  }
  return out;
}

// A file named on the command line wins even in a headless run; otherwise an empty result means
// that the run uses no settings file.
std::string preferencesFileFor(const Settings& s) {
  if (!s.settingsFile.empty()) return s.settingsFile;
  if (s.headless || s.noSettings) return {};
  return defaultPreferencesPath();
}

std::string checkSameFiles(const Settings& s) {
  namespace fs = std::filesystem;
  struct Named {
    std::string what;  // "option --trace"
    std::string path;
    std::string canonical;  // through its links, absolute and normal
    bool exists = false;
    struct stat st {};
  };
  std::vector<Named> files;
  // The paths are chosen by functions, not read from the options, so default files are compared
  // too and not just those the user named.
  const std::string settings = preferencesFileFor(s);
  const std::string journal = journalFileFor(s);
  for (const auto& [what, path] :
       {std::pair{"option --script", &s.scriptFile}, std::pair{"option --trace", &s.traceFile},
        std::pair{"option --log", &s.logFile},
        std::pair{s.settingsFile.empty() ? "the settings file" : "option --settings", &settings},
        std::pair{"option --screenshot", &s.screenshotFile},
        std::pair{s.journalFile.empty() ? "the journal file" : "option --journal", &journal}}) {
    // An empty path is a file that is not in use, and "-" is not compared as a file name.
    if (path->empty() || *path == "-") continue;
    Named n{what, *path};
    std::string error;
    std::error_code ec;
    const std::string target = followLinks(*path, error);
    // Comparing resolved paths also catches two names for a file that does not exist yet, such as
    // "out.txt" and "./out.txt". When followLinks gives nothing, the path as given is used.
    n.canonical = fs::weakly_canonical(fs::absolute(target.empty() ? *path : target, ec), ec).string();
    // stat follows links and yields device and inode, which show two hard links to be one file
    // although their paths differ.
    n.exists = ::stat(path->c_str(), &n.st) == 0;
    // Each file is compared with those before it, which covers all pairs; the message names the
    // earlier one first.
    for (const Named& o : files)
      if (o.canonical == n.canonical ||
          (o.exists && n.exists && o.st.st_dev == n.st.st_dev && o.st.st_ino == n.st.st_ino))
        return o.what + " and " + n.what + " name the same file (" + quotedValue(o.path) +
               (o.path == n.path ? "" : " and " + quotedValue(n.path)) +
               "): one would be written over the other";
    files.push_back(std::move(n));
  }
  return {};
}

AppConfig makeConfig(const Settings& s, const std::string& assetsDir) {
  AppConfig c;
  // Without a given seed the clock's tick count serves, so runs differ; a run that has to be
  // repeated needs --seed.
  c.seed = s.seed ? *s.seed
                  : static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  c.platform = s.platform;
  c.hmd = s.hmd;
  c.assetsDir = assetsDir;
  c.helpSite = s.helpSite;
  if (c.helpSite.empty()) {
    // The installed page, when it is there: a missing one is no address to open.
    std::error_code ec;
    // The page itself is tested, but the address stored is that of its folder.
    if (std::filesystem::is_regular_file(assetsDir + "/help/" + kHelpPageName, ec))
      c.helpSite = fileUrl(assetsDir + "/help");
  }
  return c;
}

}  // namespace cr

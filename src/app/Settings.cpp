#include "app/Settings.h"

#include "app/Preferences.h"

#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#ifndef CHAKRA_INSTALL_ASSETS_DIR
#define CHAKRA_INSTALL_ASSETS_DIR "/usr/local/share/chakra-room/assets"
#endif

namespace cr {

namespace {

bool parseDouble(const std::string& s, double& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  errno = 0;
  out = std::strtod(s.c_str(), &end);
  return errno == 0 && end && *end == '\0' && std::isfinite(out);
}

bool parseInteger(const std::string& s, long long& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  errno = 0;
  out = std::strtoll(s.c_str(), &end, 10);
  return errno == 0 && end && *end == '\0';
}

bool parseUnsigned(const std::string& s, unsigned long long& out) {
  if (s.empty() || s[0] == '-' || s[0] == '+') return false;
  char* end = nullptr;
  errno = 0;
  out = std::strtoull(s.c_str(), &end, 10);
  return errno == 0 && end && *end == '\0';
}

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
  return "Usage: chakra-room [options]\n"
         "  --headless              no window and no audio device; runs frames as fast as it can\n"
         "  --seconds S             stop after S seconds of unscaled time\n"
         "  --frames N              stop after N frames\n"
         "  --fps N                 frame rate of a headless run (default 60); in a window, each\n"
         "                          frame advances 1/N s of program time, so that with --seed a\n"
         "                          scripted run repeats exactly\n"
         "  --seed N                seed of the random generator (default: from the clock)\n"
         "  --script FILE           timed user input (lines: SECONDS VERB ARGS); verbs: press NODE,\n"
         "                          click X Y (a point of the 1920x1080 layout, y up from the\n"
         "                          bottom edge), select NODE INDEX, toggle NODE on|off, key NAME\n"
         "                          (Tab, Shift+Tab, Enter, Space, Up, Down, Left, Right, W, A, S,\n"
         "                          D, Escape, Back, F11, M, H, ?), axis Horizontal|Vertical V, quit\n"
         "  --trace FILE            event trace as JSON Lines ('-' for standard output)\n"
         "  --log FILE              diagnostic log lines ('-' for standard error)\n"
         "  --assets DIR            where the named resources are\n"
         "  --platform NAME         linux (default), windows, macos, android, iphone, tvos, other\n"
         "  --hmd                   the head-mounted-display configuration\n"
         "  --help-site URL         base address of the help site (http or https)\n"
         "  --window WxH            window size (default 1280x720)\n"
         "  --fullscreen            start full screen (F11 toggles)\n"
         "  --settings FILE         remember the settings in FILE (a headless run remembers none\n"
         "                          without it; a desktop run uses ~/.config/chakra-room/settings.ini)\n"
         "  --no-settings           a desktop run without remembered settings\n"
         "  --screenshot FILE       write a PNG of the frame at --screenshot-at seconds, then quit\n"
         "  --screenshot-at S       program time of the screenshot\n"
         "  --help                  this text\n";
}

ParseResult parseSettings(const std::vector<std::string>& args) {
  ParseResult r;
  Settings& s = r.settings;
  auto fail = [&](std::string msg) {
    r.error = std::move(msg);
    return r;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) return false;
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      s.help = true;
    } else if (a == "--headless") {
      s.headless = true;
    } else if (a == "--hmd") {
      s.hmd = true;
    } else if (a == "--fullscreen") {
      s.fullscreen = true;
    } else if (a == "--no-settings") {
      s.noSettings = true;
    } else if (a == "--seconds" || a == "--screenshot-at") {
      double d;
      if (!value(v)) return fail("option " + a + " needs a number of seconds");
      if (!parseDouble(v, d) || d < 0 || d > 1e9)
        return fail("option " + a + " takes a number of seconds from 0 to 1e9, not '" + v + "'");
      (a == "--seconds" ? s.seconds : s.screenshotAt) = d;
    } else if (a == "--frames") {
      long long n;
      if (!value(v)) return fail("option --frames needs a number of frames");
      if (!parseInteger(v, n) || n < 1)
        return fail("option --frames takes a whole number above 0, not '" + v + "'");
      s.frames = n;
    } else if (a == "--fps") {
      long long n;
      if (!value(v)) return fail("option --fps needs a frame rate");
      if (!parseInteger(v, n) || n < 1 || n > 1000)
        return fail("option --fps takes a whole number from 1 to 1000, not '" + v + "'");
      s.fps = static_cast<int>(n);
      s.fpsGiven = true;
    } else if (a == "--seed") {
      unsigned long long n;
      if (!value(v)) return fail("option --seed needs a number");
      if (!parseUnsigned(v, n)) return fail("option --seed takes a whole number from 0, not '" + v + "'");
      s.seed = n;
    } else if (a == "--script" || a == "--trace" || a == "--log" || a == "--assets" || a == "--screenshot" ||
               a == "--settings") {
      if (!value(v) || v.empty()) return fail("option " + a + " needs a file or folder name");
      if (a == "--script") s.scriptFile = v;
      if (a == "--trace") s.traceFile = v;
      if (a == "--log") s.logFile = v;
      if (a == "--assets") s.assetsDir = v;
      if (a == "--screenshot") s.screenshotFile = v;
      if (a == "--settings") s.settingsFile = v;
    } else if (a == "--platform") {
      if (!value(v)) return fail("option --platform needs a name");
      if (!parsePlatform(v, s.platform))
        return fail("option --platform takes linux, windows, macos, android, iphone, tvos or other, not '" +
                    v + "'");
    } else if (a == "--help-site") {
      if (!value(v)) return fail("option --help-site needs an http or https address");
      if (!isHttpUrl(v)) return fail("option --help-site takes an http or https address, not '" + v + "'");
      while (!v.empty() && v.back() == '/') v.pop_back();
      s.helpSite = v;
    } else if (a == "--window") {
      if (!value(v)) return fail("option --window needs a size WxH");
      auto x = v.find('x');
      long long w = 0, h = 0;
      if (x == std::string::npos || !parseInteger(v.substr(0, x), w) || !parseInteger(v.substr(x + 1), h) ||
          w < 64 || h < 64 || w > 16384 || h > 16384)
        return fail("option --window takes a size like 1280x720 (64 to 16384 each way), not '" + v + "'");
      s.windowWidth = static_cast<int>(w);
      s.windowHeight = static_cast<int>(h);
      s.windowGiven = true;
    } else {
      return fail("unknown option '" + a + "' (see --help)");
    }
  }
  if (s.noSettings && !s.settingsFile.empty())
    return fail("options --settings and --no-settings exclude each other");
  if (s.screenshotAt && s.screenshotFile.empty())
    return fail("option --screenshot-at needs --screenshot FILE");
  if (!s.screenshotFile.empty() && !s.screenshotAt)
    return fail("option --screenshot needs --screenshot-at S");
  return r;
}

std::string defaultAssetsDir(const std::string& executablePath) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path exe = fs::weakly_canonical(fs::path(executablePath), ec);
  if (!ec) {
    fs::path beside = exe.parent_path() / "assets";
    if (fs::is_directory(beside, ec)) return beside.string();
  }
  return CHAKRA_INSTALL_ASSETS_DIR;
}

std::string checkAssetsDir(const std::string& dir) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return "assets folder '" + dir + "' is not a readable folder";
  fs::directory_iterator it(dir, ec);
  if (ec) return "assets folder '" + dir + "' cannot be read: " + ec.message();
  return {};
}

// A local folder as a file address: every byte outside the unreserved set and "/" is
// percent-encoded, so a space or a "#" in a folder name cannot change what the address means.
std::string fileUrl(const std::string& path) {
  static const char* kHex = "0123456789ABCDEF";
  std::string out = "file://";
  for (unsigned char ch : path) {
    if (std::isalnum(ch) || ch == '/' || ch == '-' || ch == '_' || ch == '.' || ch == '~') {
      out += static_cast<char>(ch);
    } else {
      out += '%';
      out += kHex[ch >> 4];
      out += kHex[ch & 15];
    }
  }
  return out;
}

std::string preferencesFileFor(const Settings& s) {
  if (!s.settingsFile.empty()) return s.settingsFile;
  if (s.headless || s.noSettings) return {};
  return defaultPreferencesPath();
}

AppConfig makeConfig(const Settings& s, const std::string& assetsDir) {
  AppConfig c;
  c.seed = s.seed ? *s.seed
                  : static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  c.platform = s.platform;
  c.hmd = s.hmd;
  c.assetsDir = assetsDir;
  c.helpSite = s.helpSite.empty() ? fileUrl(assetsDir + "/help") : s.helpSite;
  return c;
}

}  // namespace cr

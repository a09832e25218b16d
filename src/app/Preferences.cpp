#include "app/Preferences.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace cr {

namespace {

constexpr size_t kMaxFileBytes = 64 * 1024;  // the file is a few hundred bytes; more is not ours

constexpr const char* kFigures[] = {"man", "woman", "both", "none"};
constexpr const char* kCaptionSizes[] = {"small", "medium", "large"};
constexpr const char* kActivities[] = {"yoga",  "tai-chi", "qi-gong", "walk-backwards", "walk",
                                       "stand", "sit",     "pray",    "now-and-then"};

std::string trim(const std::string& s) {
  const size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return {};
  const size_t b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

bool onOff(const std::string& v, bool& out) {
  if (v == "on")
    out = true;
  else if (v == "off")
    out = false;
  else
    return false;
  return true;
}

template <size_t N>
bool word(const std::string& v, const char* const (&words)[N], int& out) {
  for (size_t i = 0; i < N; ++i)
    if (v == words[i]) {
      out = static_cast<int>(i);
      return true;
    }
  return false;
}

bool number(const std::string& v, int lo, int hi, int& out) {
  if (v.empty() || v.size() > 6) return false;
  for (char c : v)
    if (c < '0' || c > '9') return false;
  const int n = std::atoi(v.c_str());
  if (n < lo || n > hi) return false;
  out = n;
  return true;
}

const char* onOff(bool b) { return b ? "on" : "off"; }

}  // namespace

std::string defaultPreferencesPath() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  if (xdg && *xdg == '/') return std::string(xdg) + "/chakra-room/settings.ini";
  const char* home = std::getenv("HOME");
  if (home && *home) return std::string(home) + "/.config/chakra-room/settings.ini";
  return {};
}

std::string formatPreferences(const Preferences& p) {
  std::ostringstream o;
  o << "# Chakra Room remembers these between runs; delete the file to start afresh.\n"
    << "[chakra-room]\n"
    << "figures = " << kFigures[p.figures] << "\n"
    << "activity = " << (p.activity.empty() ? "none" : p.activity) << "\n"
    << "extra-guidance = " << onOff(p.extraGuidance) << "\n"
    << "voice-volume = " << p.voiceVolume << "\n"
    << "soundscape-volume = " << p.soundscapeVolume << "\n"
    << "bell-volume = " << p.bellVolume << "\n"
    << "mute = " << onOff(p.mute) << "\n"
    << "caption-size = " << kCaptionSizes[static_cast<int>(p.captionSize)] << "\n"
    << "controls = " << (p.alwaysShowControls ? "always" : "fade") << "\n"
    << "reduced-motion = " << onOff(p.reducedMotion) << "\n"
    << "journal = " << onOff(p.keepJournal) << "\n"
    << "streaks = " << onOff(p.showStreaks) << "\n"
    << "window = " << p.windowWidth << "x" << p.windowHeight << "\n"
    << "fullscreen = " << onOff(p.fullscreen) << "\n";
  return o.str();
}

bool parsePreferences(const std::string& text, Preferences& out, std::string& problem) {
  Preferences p;
  std::istringstream in(text);
  std::string line;
  int lineNo = 0;
  auto bad = [&](const std::string& why) {
    problem = "line " + std::to_string(lineNo) + ": " + why;
    return false;
  };
  while (std::getline(in, line)) {
    ++lineNo;
    line = trim(line);
    if (line.empty() || line[0] == '#' || line[0] == ';' || line == "[chakra-room]") continue;
    const size_t eq = line.find('=');
    if (eq == std::string::npos) return bad("not a 'name = value' line");
    const std::string key = trim(line.substr(0, eq)), v = trim(line.substr(eq + 1));
    int n = 0;
    bool ok = true;
    if (key == "figures") {
      ok = word(v, kFigures, p.figures);
    } else if (key == "activity") {
      ok = v == "none" || word(v, kActivities, n);
      p.activity = v == "none" ? "" : v;
    } else if (key == "extra-guidance") {
      ok = onOff(v, p.extraGuidance);
    } else if (key == "voice-volume") {
      ok = number(v, 0, 100, p.voiceVolume);
    } else if (key == "soundscape-volume") {
      ok = number(v, 0, 100, p.soundscapeVolume);
    } else if (key == "bell-volume") {
      ok = number(v, 0, 100, p.bellVolume);
    } else if (key == "mute") {
      ok = onOff(v, p.mute);
    } else if (key == "caption-size") {
      ok = word(v, kCaptionSizes, n);
      p.captionSize = static_cast<CaptionSize>(n);
    } else if (key == "controls") {
      ok = v == "always" || v == "fade";
      p.alwaysShowControls = v == "always";
    } else if (key == "reduced-motion") {
      ok = onOff(v, p.reducedMotion);
    } else if (key == "journal") {
      ok = onOff(v, p.keepJournal);
    } else if (key == "streaks") {
      ok = onOff(v, p.showStreaks);
    } else if (key == "window") {
      const size_t x = v.find('x');
      ok = x != std::string::npos && number(v.substr(0, x), 320, 16384, p.windowWidth) &&
           number(v.substr(x + 1), 180, 16384, p.windowHeight);
    } else if (key == "fullscreen") {
      ok = onOff(v, p.fullscreen);
    }  // a name this version does not know is left alone: a newer version may have written it
    if (!ok) return bad("'" + key + "' cannot be '" + v + "'");
  }
  out = p;
  return true;
}

Preferences readPreferences(const std::string& path, std::string& problem) {
  problem.clear();
  std::error_code ec;
  if (!std::filesystem::exists(path, ec) && !ec) return {};
  std::ifstream f(path, std::ios::binary);
  if (!f) {
    problem = "cannot read " + path + ": " + std::strerror(errno);
    return {};
  }
  std::string text(kMaxFileBytes + 1, '\0');
  f.read(text.data(), static_cast<std::streamsize>(text.size()));
  if (f.bad()) {
    problem = "cannot read " + path;
    return {};
  }
  text.resize(static_cast<size_t>(f.gcount()));
  if (text.size() > kMaxFileBytes || text.find('\0') != std::string::npos) {
    problem = path + " is not a settings file; using the defaults";
    return {};
  }
  Preferences p;
  std::string why;
  if (!parsePreferences(text, p, why)) {
    problem = path + " is damaged (" + why + "); using the defaults";
    return {};
  }
  return p;
}

bool writePreferences(const std::string& path, const Preferences& p, std::string& error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path target(path);
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
  // The temporary file sits beside the target, so the rename stays on one file system.
  std::string tmp = path + ".XXXXXX";
  const int fd = mkstemp(tmp.data());
  if (fd < 0) {
    error = "cannot write beside " + path + ": " + std::strerror(errno);
    return false;
  }
  const std::string text = formatPreferences(p);
  bool ok = true;
  for (size_t done = 0; ok && done < text.size();) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    ok = n > 0;
    if (ok) done += static_cast<size_t>(n);
  }
  if (ok) ok = ::fchmod(fd, 0644) == 0 && ::fsync(fd) == 0;
  const int saved = errno;
  if (::close(fd) != 0) ok = false;
  if (ok && std::rename(tmp.c_str(), path.c_str()) == 0) return true;
  error = "cannot write " + path + ": " + std::strerror(ok ? errno : saved);
  ::unlink(tmp.c_str());
  return false;
}

}  // namespace cr

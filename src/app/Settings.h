// The command line. `parseSettings` never exits: it reports an error text, and main prints it and
// exits with status 2.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "components/AppConfig.h"

namespace cr {

struct Settings {
  bool help = false;
  bool version = false;
  bool headless = false;
  std::optional<double> seconds;           // unscaled seconds to run
  std::optional<long long> frames;         // frames to run
  int fps = 60;                            // headless frame rate
  bool fpsGiven = false;                   // --fps given: a desktop run steps 1/fps s a frame too
  std::optional<unsigned long long> seed;  // default: from the clock
  std::string scriptFile;
  std::string traceFile;  // "-" for standard output
  std::string logFile;    // "-" for standard error
  std::string assetsDir;  // empty: next to the executable, else the install prefix
  PlatformId platform = PlatformId::Linux;
  bool hmd = false;
  std::string helpSite;  // empty: the help pages installed with the program
  int windowWidth = 1280, windowHeight = 720;
  bool windowGiven = false;  // --window was given: it wins over the remembered size
  bool fullscreen = false;
  std::string settingsFile;     // --settings: the remembered settings' file
  bool noSettings = false;      // --no-settings: a desktop run neither reads nor writes them
  std::string journalFile;      // --journal: the practice journal's file
  bool noJournal = false;       // --no-journal: no practice journal written
  bool journalSummary = false;  // --journal-summary: print the journal's summary and quit
  std::string screenshotFile;
  std::optional<double> screenshotAt;
  bool screenshotLive = false;  // --screenshot-live: the frame as the window draws it
};

struct ParseResult {
  Settings settings;
  std::string error;  // empty when the command line is good
};

ParseResult parseSettings(const std::vector<std::string>& args);
std::string usageText();    // --help: the option table
std::string versionText();  // --version

// The running program's own file (from /proc/self/exe; argv[0] where that cannot be read).
std::string executablePath(const char* argv0);
// The folders where the assets are looked for when --assets is not given, in order: next to the
// executable (its build folder), the share folder of the prefix it is installed in, the prefix it
// was built for.
std::vector<std::string> assetsFolders(const std::string& executablePath);
// The first of those that holds the program's files; when none does, the installed prefix's.
std::string defaultAssetsDir(const std::string& executablePath);
// Whether a folder holds any of the program's files (a sound or a picture).
bool holdsAssets(const std::string& dir);
// Checks the chosen assets folder is a readable directory; an error text otherwise.
std::string checkAssetsDir(const std::string& dir);
// A local folder's file address, percent-encoded.
std::string fileUrl(const std::string& path);
// The file of the remembered settings for this run: --settings FILE; else, for a desktop run
// without --no-settings, the user's (defaultPreferencesPath); else none (empty).
std::string preferencesFileFor(const Settings& s);
// Refuses, with an error text, two of --script, --trace, --log, the settings file and --screenshot
// that name one file (by name, through links, or as one file under two names): a run would write
// one over the other. Empty when they are all apart.
std::string checkSameFiles(const Settings& s);
// The AppConfig for these settings (seed from the clock when not given; the installed help page
// when no help site is given and the page is there, else no help site).
AppConfig makeConfig(const Settings& s, const std::string& assetsDir);

}  // namespace cr

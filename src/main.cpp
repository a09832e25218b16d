// chakra-room: parses the command line, then runs the desktop program or the headless runner.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/Headless.h"
#include "app/JournalFile.h"
#include "app/Settings.h"
#include "platform/Printable.h"
#include "runtime/Desktop.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  cr::ParseResult pr = cr::parseSettings(args);
  if (!pr.error.empty()) {
    std::fprintf(stderr, "chakra-room: %s\n", cr::printable(pr.error).c_str());
    return 2;
  }
  const cr::Settings& s = pr.settings;
  if (s.help || s.version) {
    std::fputs((s.help ? cr::usageText() : cr::versionText()).c_str(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
  }
  if (s.journalSummary) return cr::printJournalSummary(s, stdout, stderr);
  // Before anything is opened, in every build: two options naming one file would write one over
  // the other.
  if (std::string err = cr::checkSameFiles(s); !err.empty()) {
    std::fprintf(stderr, "chakra-room: %s\n", cr::printable(err).c_str());
    return 2;
  }
  const std::string exe = cr::executablePath(argv[0]);
  std::string assets = s.assetsDir.empty() ? cr::defaultAssetsDir(exe) : s.assetsDir;
  if (!s.assetsDir.empty()) {
    if (std::string err = cr::checkAssetsDir(assets); !err.empty()) {
      std::fprintf(stderr, "chakra-room: %s\n", cr::printable(err).c_str());
      return 2;
    }
  }
  std::error_code ec;
  std::filesystem::path abs = std::filesystem::absolute(assets, ec);
  if (!ec) assets = abs.lexically_normal().string();
  cr::AppConfig config = cr::makeConfig(s, assets);
  // Without its sounds and pictures the room still runs, plain and silent: said once, here and on
  // screen (a single missing file is only logged).
  if (!cr::holdsAssets(assets)) {
    std::string searched;
    for (const std::string& dir :
         s.assetsDir.empty() ? cr::assetsFolders(exe) : std::vector<std::string>{assets})
      searched += (searched.empty() ? "" : ", ") + cr::quotedValue(dir);
    std::fprintf(stderr, "chakra-room: none of the program's sounds or pictures were found (searched %s)\n",
                 cr::printable(searched).c_str());
    config.startNote =
        "<b>The program's sounds and pictures were not found.</b>\nThe room runs plain and silent; its "
        "manual page\n(man chakra-room, FILES) says where they belong.";
  }
  return s.headless ? cr::runHeadless(s, config) : cr::runDesktop(s, config);
}

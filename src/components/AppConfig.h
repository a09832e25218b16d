// What the App is built with: the parts of the command line the program itself reads.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "components/PreferenceValues.h"
#include "platform/Platform.h"

namespace cr {

// The start page's paper: the colour a window shows from its first frame, while the program is
// still being made, so the start screen comes up on it without a flash.
inline constexpr Colour kStartPageColour{0.98f, 0.97f, 0.95f, 1};

// The help page, in the help site's folder (installed with the assets, in help/).
inline constexpr const char* kHelpPageName = "tessaloom.html";

struct AppConfig {
  std::uint64_t seed = 1;
  PlatformId platform = PlatformId::Linux;
  bool hmd = false;       // the head-mounted-display build configuration
  std::string assetsDir;  // where the named resources are
  std::string helpSite;   // base address of the help pages, without the page name; empty: none
  int screenWidth = 1920, screenHeight = 1080;
  // The settings remembered from the last run; none for a run that remembers nothing (a headless
  // run without --settings), which then behaves exactly as a first run.
  std::optional<Preferences> remembered;
  // A few calm words shown on screen at start (a settings file read in part, no assets found).
  std::string startNote;
  // Scene objects to leave out after the scene is built (tests of a scene with a piece missing):
  // a node named here can no longer be found by its name.
  std::vector<std::string> withoutNodes;
};

}  // namespace cr

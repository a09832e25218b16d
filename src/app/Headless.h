// The headless runner: no window and no audio device; runs frames of 1/fps seconds as fast as it
// can, feeding the script's input, until --seconds, --frames or the program quits.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/Preferences.h"
#include "app/Script.h"
#include "app/Settings.h"

namespace cr {

class App;

// Opens the trace and log files the settings name; false with an error text when one cannot be
// opened. The files stay open for the life of the object.
class RunFiles {
 public:
  ~RunFiles();
  bool open(const Settings& s, std::string& error);
  std::FILE* trace = nullptr;
  std::FILE* log = nullptr;

 private:
  bool ownTrace_ = false, ownLog_ = false;
};

// What a run needs before it starts: the script's lines, and the trace and log files open.
// Both the headless runner and the desktop program use it.
struct RunInput {
  std::vector<ScriptLine> lines;
  RunFiles files;
  std::string preferencesFile;            // where the remembered settings live; empty: none
  std::optional<Preferences> remembered;  // read from it (the defaults when it is missing or bad)
  std::string preferencesProblem;         // why it could not be read, for the log
};
// False (with an error text for the user) when the script or a file is unusable.
bool prepareRun(const Settings& s, RunInput& in, std::string& error);
// Points the platform's trace and log at the run's files.
void attachRunFiles(Platform& p, const RunFiles& files);
// At the end of a run that remembers: writes what the user chose, or logs why it cannot.
void rememberRun(App& app, const RunInput& in);

int runHeadless(const Settings& s, const AppConfig& config);

}  // namespace cr

// The headless runner: no window and no audio device; runs frames of 1/fps seconds as fast as it
// can, feeding the script's input, until --seconds, --frames, a stop signal or the program quits.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/JournalFile.h"
#include "app/Preferences.h"
#include "app/Script.h"
#include "app/Settings.h"

namespace cr {

class App;

// Opens the trace and log files the settings name; false with an error text when one cannot be
// opened. The files stay open for the life of the object. The practice journal of the run, when it
// keeps one, is opened only for each line it adds.
class RunFiles {
 public:
  ~RunFiles();
  bool open(const Settings& s, std::string& error);
  // Reports, once on standard error, a file that could not be written; false once one could not.
  bool check();
  // Writes out what is buffered and checks again: false when anything was lost.
  bool finish();
  // Writes out what is buffered (the next check() reports a failure).
  void flush();

  std::FILE* trace = nullptr;
  std::FILE* log = nullptr;
  std::unique_ptr<JournalFile> journal;  // none: the run keeps no journal

 private:
  struct Out {
    std::FILE** file;
    std::string what;  // "trace file 'x'", for the error line
    bool own = false, reported = false;
  };
  void report(Out& o, int err);  // the one line for a file that could not be written
  Out trace_{&trace}, log_{&log};
  bool failed_ = false;
};

// What a run needs before it starts: the script, read through once and then played as it is read,
// and the trace and log files open. Both the headless runner and the desktop program use it.
struct RunInput {
  ScriptPlayer script;
  RunFiles files;
  std::string preferencesFile;            // where the remembered settings live; empty: none
  std::optional<Preferences> remembered;  // read from it (the defaults when it is missing or bad)
  std::string preferencesProblem;         // why it could not be read in full, for the log
  std::string preferencesNote;            // the same for the screen
  bool preferencesSaveable = true;        // false: the file is left as it is at the end
};
// False (with an error text for the user) when the script or a file is unusable: a script that is
// not a good regular file, two options that name one file, or a --settings file the program may
// not save over (a FIFO, a device, a folder, one it cannot read or that holds no settings). A
// settings file in the default place that cannot be used is said on standard error, and the run
// goes on without saving.
bool prepareRun(const Settings& s, RunInput& in, std::string& error);
// Points the platform's trace and log at the run's files, and gives it the journal with the
// machine's clock. Log lines to a terminal have their control characters escaped.
void attachRunFiles(Platform& p, const RunFiles& files);
// At the end of a run that remembers: writes what the user chose, or logs why it cannot.
void rememberRun(App& app, const RunInput& in);

// SIGINT, SIGTERM and SIGHUP (the terminal closed) while one of these lives: the signal only sets a flag, and the run loop ends
// its frame, writes out the trace and quits cleanly.
class StopSignals {
 public:
  StopSignals();
  ~StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;
  static bool requested();

 private:
  struct Saved;
  Saved* saved_;
};

int runHeadless(const Settings& s, const AppConfig& config);

}  // namespace cr

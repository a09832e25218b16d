/*
 * Runs the App without a window, from settings to exit code: 2 when preparation fails, 1 when a
 * trace or log write was lost, 0 otherwise. prepareRun() fills a RunInput, attachRunFiles() points
 * the platform at its files, and the loop calls runFrame() with a fixed time step until a limit, a
 * stop signal or a quit ends it. The journal is then ended, the preferences saved and the files
 * flushed, in that order. The App is created after the RunInput and so destroyed before it, while
 * the files its platform writes to are still open.
 */
#include "app/Headless.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>

#include "app/App.h"
#include "app/AppParts.h"
#include "app/FrameLoop.h"
#include "app/Script.h"
#include "platform/Printable.h"
#include "shell/PracticeJournal.h"
#include "shell/Remembered.h"

namespace cr {

namespace {

// Set by SIGINT, SIGTERM and SIGHUP. A signal handler can only reach a flag like this, which is why it
// lives at file scope.
volatile std::sig_atomic_t gStopSignal = 0;
extern "C" void onStopSignal(int) { gStopSignal = 1; }

}  // namespace

struct StopSignals::Saved {
  struct sigaction oldInt {
  }, oldTerm{}, oldHup{};
};

StopSignals::StopSignals() : saved_(new Saved) {
  // Cleared before the handlers go in, so a stop left over from an earlier run cannot end this one
  // at its first frame.
  gStopSignal = 0;
  struct sigaction sa {};
  sa.sa_handler = onStopSignal;
  sigemptyset(&sa.sa_mask);
  sigaction(SIGINT, &sa, &saved_->oldInt);
  sigaction(SIGTERM, &sa, &saved_->oldTerm);
  sigaction(SIGHUP, &sa, &saved_->oldHup);
}

StopSignals::~StopSignals() {
  sigaction(SIGINT, &saved_->oldInt, nullptr);
  sigaction(SIGTERM, &saved_->oldTerm, nullptr);
  sigaction(SIGHUP, &saved_->oldHup, nullptr);
  delete saved_;
}

bool StopSignals::requested() { return gStopSignal != 0; }

RunFiles::~RunFiles() {
  for (Out* o : {&trace_, &log_}) {
    if (!*o->file) continue;
    // Closes only what open() opened itself; standard output and standard error belong to the
    // process and are just flushed.
    if (o->own)
      std::fclose(*o->file);
    else
      std::fflush(*o->file);
  }
}

bool RunFiles::open(const Settings& s, std::string& error) {
  // Out::file points at the public trace or log member, so storing through it sets what callers
  // read.
  struct Want {
    const std::string& name;
    Out& out;
    std::FILE* dash;
    const char* kind;
  };
  for (const Want& w : {Want{s.traceFile, trace_, stdout, "trace"}, Want{s.logFile, log_, stderr, "log"}}) {
    if (w.name.empty()) continue;
    if (w.name == "-") {
      *w.out.file = w.dash;
      w.out.what = std::string(w.kind) + (w.dash == stdout ? " (standard output)" : " (standard error)");
      continue;
    }
    w.out.what = std::string(w.kind) + " file " + quotedValue(w.name);
    *w.out.file = std::fopen(w.name.c_str(), "w");
    w.out.own = *w.out.file != nullptr;
    if (!*w.out.file) {
      error = w.out.what + " cannot be written";
      return false;
    }
  }
  if (const std::string journal = journalFileFor(s); !journal.empty())
    this->journal = std::make_unique<JournalFile>(journal);
  return true;
}

void RunFiles::report(Out& o, int err) {
  o.reported = failed_ = true;
  std::fprintf(stderr, "chakra-room: %s cannot be written%s%s\n", o.what.c_str(), err ? ": " : "",
               err ? std::strerror(err) : "");
}

bool RunFiles::check() {
  for (Out* o : {&trace_, &log_}) {
    std::FILE* f = *o->file;
    // A file already reported is skipped, so its message comes once, while failed_ keeps every
    // later result false.
    if (!f || o->reported || !std::ferror(f)) continue;
    // The error flag keeps no reason; writing out what is buffered fails again and gives it.
    errno = 0;
    std::fflush(f);
    report(*o, errno);
  }
  return !failed_;
}

void RunFiles::flush() {
  for (Out* o : {&trace_, &log_})
    if (*o->file && !o->reported) std::fflush(*o->file);
}

bool RunFiles::finish() {
  for (Out* o : {&trace_, &log_}) {
    std::FILE* f = *o->file;
    if (!f || o->reported) continue;
    // Cleared so that a stale value is not printed as the reason; zero leaves the reason out of
    // the message.
    errno = 0;
    if (std::fflush(f) != 0 || std::ferror(f)) report(*o, errno);
  }
  return !failed_;
}

bool prepareRun(const Settings& s, RunInput& in, std::string& error) {
  // The checks return their error text, empty when all is well, so each is stored and tested in
  // one step.
  if (error = checkSameFiles(s); !error.empty()) return false;
  if (!s.scriptFile.empty()) {
    if (error = checkScript(s.scriptFile); !error.empty()) return false;
    auto reader = std::make_unique<ScriptReader>();
    if (!reader->open(s.scriptFile, error)) return false;
    in.script = ScriptPlayer(std::move(reader));
  }
  in.preferencesFile = preferencesFileFor(s);
  if (!in.preferencesFile.empty()) {
    LoadedPreferences loaded = loadPreferences(in.preferencesFile);
    if (!loaded.saveable && !s.settingsFile.empty()) {
      error = "settings file " + loaded.problem;
      return false;
    }
    if (!loaded.saveable)
      std::fprintf(stderr, "chakra-room: settings file %s\n", printable(loaded.problem).c_str());
    in.remembered = loaded.values;
    in.preferencesProblem = loaded.problem;
    in.preferencesNote = loaded.note;
    in.preferencesSaveable = loaded.saveable;
  }
  // Opened last because mode "w" empties an existing file: a bad script or settings file ends the
  // run before that happens.
  return in.files.open(s, error);
}

void rememberRun(App& app, const RunInput& in) {
  // A failed save is only logged and leaves the exit code alone.
  if (in.preferencesFile.empty() || !in.remembered || !in.preferencesSaveable) return;
  std::string error;
  if (!writePreferences(in.preferencesFile, rememberedNow(app.parts(), *in.remembered), error))
    app.platform.log("Settings: " + error);
}

void attachRunFiles(Platform& p, const RunFiles& files) {
  p.trace.setFile(files.trace);
  // Only a run that keeps a journal reads the clock: it is the journal's alone.
  p.services.journal = files.journal.get();
  if (files.journal) p.services.setClock(systemLocalNow);
  if (std::FILE* log = files.log) {
    const bool terminal = ::isatty(::fileno(log)) != 0;
    p.setLogSink([log, terminal](std::string_view line) {
      if (terminal) {
        const std::string shown = printable(line);
        std::fwrite(shown.data(), 1, shown.size(), log);
      } else {
        std::fwrite(line.data(), 1, line.size(), log);
      }
      std::fputc('\n', log);
    });
  }
}

int runHeadless(const Settings& s, const AppConfig& config) {
  RunInput in;
  std::string error;
  if (!prepareRun(s, in, error)) {
    std::fprintf(stderr, "chakra-room: %s\n", printable(error).c_str());
    return 2;
  }
  AppConfig cfg = config;
  cfg.remembered = in.remembered;
  if (!in.preferencesNote.empty()) cfg.startNote += (cfg.startNote.empty() ? "" : "\n") + in.preferencesNote;
  auto app = std::make_unique<App>(cfg);
  Platform& p = app->platform;
  attachRunFiles(p, in.files);
  // Waits until the log sink is attached, so the line reaches the run's log.
  if (!in.preferencesProblem.empty()) p.log("Settings: " + in.preferencesProblem);

  StopSignals signals;
  p.trace.setClock(0, 0, 0);
  app->start();

  const float dt = 1.0f / static_cast<float>(s.fps);
  for (long long frame = 1;; ++frame) {
    // Tested before the frame runs: a limit of 3 runs frames 1 to 3 and stops at 4, and a limit of
    // 0 runs none.
    if (s.frames && frame > *s.frames) break;
    // Stop once the next frame would pass the time asked for (with a little slack for rounding).
    if (s.seconds && p.time.unscaledTime() + dt > *s.seconds + 1e-6) break;
    // A signal during a frame lets that frame finish; the flag is seen here, before another
    // starts.
    if (StopSignals::requested()) {
      p.services.quit();
      break;
    }
    runFrame(*app, dt, nullptr, &in.script);
    // The result is ignored on purpose: a lost write is reported at once, the run goes on, and
    // finish() turns it into exit code 1.
    in.files.check();
    if (p.services.quitRequested()) break;
  }
  app->practiceJournal.runEnds();  // a run stopped by --seconds or --frames asks no quit
  // Comes before finish(), so a failure it logs is still flushed and checked.
  rememberRun(*app, in);
  return in.files.finish() ? 0 : 1;
}

}  // namespace cr

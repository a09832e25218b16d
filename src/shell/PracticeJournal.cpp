/*
 * Follows one practice at a time through a small state machine: update() opens it and gathers its
 * time, centres, tours and routines, and close() turns them into a journal line. Since close()
 * acts only in the Open state, a restart followed by a quit writes a practice once.
 */
#include "shell/PracticeJournal.h"

#include <cmath>

#include "chakra/CentreCycle.h"
#include "components/AppConfig.h"
#include "narration/Narrator.h"
#include "routines/RoutineRunner.h"
#include "shell/StartButton.h"
#include "shell/Remembered.h"

namespace cr {

namespace {

std::string tourName(const CentreCycle& c) {
  if (c.grandTouring()) return "grand";
  return c.tour() == TourMode::Upward ? "upward" : c.tour() == TourMode::Downward ? "downward" : "random";
}

// The routine that runs now, as the journal names it; empty when none does.
std::string_view routineName(const RoutineRunner& r) {
  // The order decides the name: video mode hides a running routine, and the timer counts only when
  // neither applies and its options are closed.
  if (r.videoMode()) return "video";
  if (r.runningRoutine()) return r.runningFlow() ? "flow" : "guided";
  if (r.timerMode() && !r.optionsShown()) return "sleep-timer";
  return {};
}

}  // namespace

void PracticeJournal::start() {
  keepToggle_ = app.platform.scene.find("TogKeepJournal").toggle();
  if (app.config.remembered) keepToggle_.setIsOn(app.config.remembered->keepJournal);
  app.platform.services.setQuitHandler([this] { runEnds(); });
}

void PracticeJournal::update() {
  // The introduction's choice of a centre shows (its centre buttons are up); its walk through the
  // information panel that follows is part of the practice.
  const bool inIntro = app.narrator.introButtonsShown();
  // After a restart the centre buttons may not be up yet, so AfterRestart waits to see them;
  // checking at once for their absence would open a practice too early.
  switch (state_) {
    case State::BeforeStart:
      if (app.startButton.pressedOnce()) open();
      break;
    case State::AfterRestart:
      if (inIntro) state_ = State::InIntroduction;
      break;
    case State::InIntroduction:
      if (!inIntro) open();
      break;
    case State::Open:
    case State::Ended:
      break;
  }
  // A practice opened just above passes this check, so its first frame is counted too.
  if (state_ != State::Open) return;

  seconds_ += app.platform.time.deltaTime();
  // A centre is visited once the introduction (which offers them all) has given way to it.
  const CentreCycle& chakra = app.cycle;
  const int centre = chakra.centre();
  // Only a repeat of the last entry is dropped: centres 3, 3, 4, 3 are kept as 3, 4, 3.
  if (!inIntro && centre >= 1 && centre <= 7 && (entry_.centres.empty() || entry_.centres.back() != centre))
    entry_.centres.push_back(centre);
  // Comparing with the last frame adds a tour once, when it starts, instead of on every frame it
  // runs.
  if (chakra.touring() && !lastTour_) entry_.tours.push_back(tourName(chakra));
  lastTour_ = chakra.touring();
  if (const std::string_view routine = routineName(app.routines);
      !routine.empty() && (entry_.routines.empty() || entry_.routines.back() != routine))
    entry_.routines.emplace_back(routine);
  sleepEnding_ = sleepEnding_ || app.routines.sleepEnds();
}

void PracticeJournal::open() {
  state_ = State::Open;
  seconds_ = 0;
  entry_ = JournalEntry{};
  entry_.start = app.platform.services.localNow();
  lastTour_ = false;
  sleepEnding_ = false;
}

void PracticeJournal::close() {
  if (state_ != State::Open) return;
  state_ = State::Ended;
  // 59 seconds write nothing, while 90 seconds give 1.5 and are rounded to 2 minutes.
  if (seconds_ < kShortestSeconds || !keeping()) return;
  entry_.minutes = static_cast<int>(std::lround(seconds_ / 60));
  entry_.activity = std::string(activityNow(app.postureChoice));
  entry_.sleepTimerEnded = sleepEnding_;
  JournalStore& store = *app.platform.services.journal;
  std::string error;
  if (store.append(entry_, error))
    app.platform.log("Journal: added a practice of " + std::to_string(entry_.minutes) + " minutes");
  else
    app.platform.log("Journal: " + error);
}

void PracticeJournal::restart() {
  // Read before close() moves the state to Ended. A restart before the first practice leaves
  // BeforeStart in place, so Start still opens it.
  const bool wasOpen = state_ == State::Open;
  close();
  if (wasOpen || state_ == State::InIntroduction) state_ = State::AfterRestart;
}

void PracticeJournal::runEnds() {
  close();
  // Set from any state, so that update() opens no further practice.
  state_ = State::Ended;
}

}  // namespace cr

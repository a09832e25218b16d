// Keeps the practice journal. A practice begins when Start is pressed, or when a centre is chosen
// in the introduction that a Restart brought back; it ends at Restart, when the program quits (the sleep timer's
// end among the ways) and when the run stops. At its end, when it lasted a minute or more of
// practice (the time scale is 0 while paused, behind the exit panel and the timer options, so that
// time is left out), the run keeps a journal and "Keep a Journal" ("TogKeepJournal") is on, one line
// goes to the journal: when it began, the minutes, the centres visited, the tours, the routines,
// the activity and whether the sleep timer ended it.
#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Journal.h"

namespace cr {

struct AppConfig;
class CentreCycle;
class Narrator;
class PostureChoice;
class RoutineRunner;
class StartButton;

class PracticeJournal : public Component {
 public:
  // The collaborators it works with, bound by the App from its own.
  struct Uses : ComponentSite {
    template <class From>
    explicit Uses(From& s)
        : ComponentSite(s),
          config(s.config),
          postureChoice(s.postureChoice),
          cycle(s.cycle),
          narrator(s.narrator),
          routines(s.routines),
          startButton(s.startButton) {}
    const AppConfig& config;
    PostureChoice& postureChoice;
    CentreCycle& cycle;
    Narrator& narrator;
    RoutineRunner& routines;
    StartButton& startButton;
  };

 protected:
  Uses app;

 public:
  explicit PracticeJournal(const Uses& app) : Component(app, "PracticeJournal"), app(app) {}
  // Takes the toggle (as the last run left it) and listens for the quit.
  void start();
  // Opens a practice when one begins; counts its time and notes what it visits.
  void update();

  // Restart was pressed: the practice ends, and the next begins when the introduction ends.
  void restart();
  // The program quits or the run stops: the practice ends. Later calls do nothing.
  void runEnds();

  // A line would be written now: the run keeps a journal and the toggle is on.
  bool keeping() const { return app.platform.services.journal && keepToggle_.isOn(); }
  bool practiceOpen() const { return state_ == State::Open; }
  double practisedSeconds() const { return seconds_; }

  static constexpr double kShortestSeconds = 60;  // a shorter practice is not written

 private:
  enum class State { BeforeStart, Open, AfterRestart, InIntroduction, Ended };
  void open();
  void close();

  Toggle keepToggle_;
  State state_ = State::BeforeStart;
  double seconds_ = 0;
  JournalEntry entry_;
  bool lastTour_ = false;     // a tour ran in the last frame
  bool sleepEnding_ = false;  // the sleep timer ran out during this practice
};

}  // namespace cr

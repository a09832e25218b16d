// The journal page: this week's minutes and days, the last practice, the minutes a day over the
// last four weeks, the centres visited over them, days in a row only when "Show Streaks" is on,
// and where the journal is kept. The start page's Practice Journal button opens it, and so does
// the options card's; Escape (or Back) and its Close button close it. While it shows the keys stay
// on its Close button and the key that closes it does nothing else; closing gives the selection
// back. Its numbers are read from the journal each time it opens.
#pragma once

#include <array>

#include "platform/Component.h"
#include "platform/Journal.h"

namespace cr {

struct AppConfig;
class ExitPanel;

class JournalPage : public Component {
 public:
  // The collaborators it works with, bound by the App from its own.
  struct Uses : ComponentSite {
    template <class From>
    explicit Uses(From& s) : ComponentSite(s), config(s.config), exitPanel(s.exitPanel) {}
    const AppConfig& config;
    ExitPanel& exitPanel;
  };

 protected:
  Uses app;

 public:
  explicit JournalPage(const Uses& app) : Component(app, "JournalPage"), app(app) {}
  void start();
  // Before the shortcuts card and the menu key, so the page takes its own Escape.
  void update();

  void show();  // not over the exit-or-resume panel, which keeps the selection on its buttons
  void hide();
  bool isOpen() const { return open_; }

  // What the page shows, as of now: the journal read and summed up (none without a journal).
  void fill();

 private:
  void fillChart(const JournalSummary& s);
  void setText(const char* node, std::string_view value);

  bool open_ = false;
  Node closeButton_;  // "BtnJournalClose"
  Node before_;       // the selection when the page opened
  Toggle streaks_;    // "TogShowStreaks"
  Toggle keep_;       // "TogKeepJournal"
  // The bars, and their full heights as the scene built them.
  std::array<RectLayout, kJournalChartDays> days_;
  std::array<RectLayout, 7> centres_;
  float dayHeight_ = 0, centreHeight_ = 0;
  std::size_t damagedSeen_ = 0;  // damaged lines already logged: said once, not at every opening
};

}  // namespace cr

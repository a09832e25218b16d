/*
 * Fills a page of texts and bars from the practice journal each time it opens. start() looks up
 * the controls and measures the bars at full height, so it has to run before fill(), which scales
 * from those heights. show() remembers the selection, fills the page and only then makes it
 * visible; hide() gives the selection back. fill() reads and sums up the journal, writes the texts
 * and passes the summary to fillChart() for the bars.
 */
#include "shell/JournalPage.h"

#include <algorithm>
#include <string>

#include "components/AppConfig.h"
#include "shell/ExitPanel.h"

namespace cr {

namespace {

// Below this many minutes the tallest day is not drawn at full height: two minutes is no tall bar.
constexpr int kLeastChartMinutes = 20;

// A layout without data is skipped; the width stays as it is.
void setHeight(RectLayout r, float h) {
  if (RectData* d = r.data()) d->sizeDelta.y = h;
}

}  // namespace

void JournalPage::start() {
  Scene& scene = app.platform.scene;
  closeButton_ = scene.find("BtnJournalClose");
  closeButton_.button().onClick([this] { hide(); });
  for (const char* opener : {"BtnJournal", "BtnOptionsJournal"})
    scene.find(opener).button().onClick([this] { show(); });
  streaks_ = scene.find("TogShowStreaks").toggle();
  keep_ = scene.find("TogKeepJournal").toggle();
  // Without remembered settings the toggle keeps the state it has in the scene.
  if (app.config.remembered) streaks_.setIsOn(app.config.remembered->showStreaks);
  for (int d = 0; d < kJournalChartDays; ++d)
    days_[static_cast<std::size_t>(d)] = scene.find("ImgJournalDay" + std::to_string(d)).rect();
  for (int c = 0; c < 7; ++c)
    centres_[static_cast<std::size_t>(c)] = scene.find("ImgJournalCentre" + std::to_string(c + 1)).rect();
  // Measured before fillChart() first resizes the bars; read afterwards, a shortened bar would
  // pass for the full height.
  dayHeight_ = days_[0].get().sizeDelta.y;
  centreHeight_ = centres_[0].get().sizeDelta.y;
}

void JournalPage::update() {
  if (!open_) return;
  Input& in = app.platform.input;
  // Both keys are taken before the test: inside one || expression, Back would stay untaken
  // whenever Escape was pressed too.
  const bool escape = in.takeKey(Key::Escape);
  const bool back = in.takeKey(Key::Back);
  in.takeKey(Key::Question);  // the shortcuts card waits until the page is closed
  if (escape || back) hide();
}

void JournalPage::show() {
  // Opening twice would overwrite before_ with the page's own Close button.
  if (open_ || app.exitPanel.panelShown()) return;
  open_ = true;
  Scene& scene = app.platform.scene;
  before_ = scene.selected();
  fill();
  gameObject().setActive(true);
  scene.select(closeButton_);
}

void JournalPage::hide() {
  if (!open_) return;
  open_ = false;
  gameObject().setActive(false);
  // The earlier control may have been hidden meanwhile; the selection is then left alone.
  if (before_.activeInHierarchy()) app.platform.scene.select(before_);
  before_ = Node();
}

void JournalPage::setText(const char* node, std::string_view value) {
  app.platform.scene.find(node).text().setText(value);
}

void JournalPage::fill() {
  Services& services = app.platform.services;
  JournalStore* store = services.journal;
  JournalRead read;
  std::string problem;
  if (store) read = store->read(problem);
  if (!problem.empty()) app.platform.log("Journal: " + problem);
  // Logs when the count differs from the last reading: two damaged lines are noted once, a third
  // brings a new note, and a fall to zero is stored silently.
  if (read.damagedLines.size() != damagedSeen_) {
    damagedSeen_ = read.damagedLines.size();
    if (store && damagedSeen_ > 0) app.platform.log(damagedLinesNote(read.damagedLines, store->where()));
  }
  const JournalSummary s = summariseJournal(read.entries, services.localNow());

  if (!store)
    setText("txtJournalWeek", "No journal is kept in this run.");
  else if (s.weekMinutes > 0)
    setText("txtJournalWeek", "This week: " + countOf(s.weekMinutes, "minute", "minutes") + ", on " +
                                  countOf(s.weekDays, "day", "days"));
  else if (read.entries.empty())
    setText("txtJournalWeek", "Your practices will gather here, one by one.");
  else
    setText("txtJournalWeek", "Nothing yet this week. Whenever you are ready.");

  std::string last;
  if (s.lastPractice)
    last = "Last practice: " + (s.daysSinceLastPractice == 0   ? std::string("today")
                                : s.daysSinceLastPractice == 1 ? std::string("yesterday")
                                                               : longDate(*s.lastPractice));
  setText("txtJournalLast", last);
  // A run of one day is the last practice's line again: said only from two.
  setText("txtJournalStreak", streaks_.isOn() && s.daysInARow >= 2
                                  ? std::to_string(s.daysInARow) + " days in a row"
                                  : std::string());
  fillChart(s);

  // Stays empty without a store, which clears the line. A read problem takes precedence over the
  // toggle's message.
  std::string where;
  if (store && !problem.empty())
    where = "The journal in " + store->where() + " cannot be read just now.";
  else if (store && keep_.isOn())
    where = "Kept only on this computer, in " + store->where();
  else if (store)
    where = "Keep a Journal is off in the options: new practices are not added to " + store->where();
  setText("txtJournalWhere", where);
}

void JournalPage::fillChart(const JournalSummary& s) {
  const int most = *std::max_element(s.dayMinutes.begin(), s.dayMinutes.end());
  // With a full height of 100 and a busiest day of 10 minutes, a minute is 100 / 20 = 5 and that
  // bar is 50 high; with 40 minutes it is 2.5 and the bar reaches 100. The floor also prevents
  // division by zero when no day has minutes.
  const float perMinute = dayHeight_ / static_cast<float>(std::max(most, kLeastChartMinutes));
  for (std::size_t d = 0; d < days_.size(); ++d)
    setHeight(days_[d], std::min(dayHeight_, perMinute * static_cast<float>(s.dayMinutes[d])));
  setText("txtJournalChartScale", most > 0 ? "most in a day: " + countOf(most, "minute", "minutes") : "");
  // The chart's days run from 27 days ago to today; a date under the first of each week of it.
  for (int w = 0; w < 4; ++w)
    setText(("txtJournalDate" + std::to_string(w)).c_str(),
            shortDate(civilFromDays(s.today - (kJournalChartDays - 1) + 7 * w)));

  // Centres scale to the most visited one, with no floor: if that has 4 visits, a centre with 1
  // gets a quarter of the height. With no visits all bars are flat.
  const int visits = *std::max_element(s.centreVisits.begin(), s.centreVisits.end());
  for (std::size_t c = 0; c < centres_.size(); ++c) {
    const int n = s.centreVisits[c];
    setHeight(centres_[c],
              visits > 0 ? centreHeight_ * static_cast<float>(n) / static_cast<float>(visits) : 0);
    std::string label(centreName(static_cast<int>(c) + 1));
    if (n > 0) label += "\n" + std::to_string(n);
    setText(("txtJournalCentre" + std::to_string(c + 1)).c_str(), label);
  }
}

}  // namespace cr

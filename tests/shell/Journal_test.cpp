// The practice journal as a user meets it: what a practice adds (and when it adds nothing), and the
// page that shows the journal, reached and left with the keys.
#include <string>
#include <vector>

#include "app/AppParts.h"
#include "app/Script.h"
#include "components/AppConfig.h"
#include "platform/Journal.h"
#include "routines/RoutineDropdown.h"
#include "routines/RoutineRunner.h"
#include "shell/ExitPanel.h"
#include "shell/JournalPage.h"
#include "shell/OptionsButton.h"
#include "shell/PauseButton.h"
#include "shell/PracticeJournal.h"
#include "shell/Remembered.h"
#include "shell/RestartButton.h"
#include "shell/ShellFixture.h"

namespace cr {
namespace {

LocalTime at(const char* iso) {
  LocalTime t;
  EXPECT_TRUE(parseLocalTime(iso, t)) << iso;
  return t;
}

// A journal that keeps its lines in memory, over what a file already held.
class FakeJournal : public JournalStore {
 public:
  bool append(const JournalEntry& e, std::string&) override {
    added.push_back(e);
    return true;
  }
  JournalRead read(std::string&) override {
    JournalRead r = parseJournal(held);
    r.entries.insert(r.entries.end(), added.begin(), added.end());
    return r;
  }
  std::string where() const override { return "~/.local/share/chakra-room/journal.tsv"; }

  std::string held;  // the file as it was
  std::vector<JournalEntry> added;
};

class Journal : public test::ShellTest {
 protected:
  Journal() {
    Services& s = t.platform().services;
    s.journal = &store;
    s.setClock([this] { return now; });
  }
  std::string text(const char* node) { return t.platform().scene.find(node).text().text(); }
  float height(const std::string& node) { return t.platform().scene.find(node).rect().get().sizeDelta.y; }
  std::string selected() { return t.platform().scene.selected().name(); }
  bool shown(const char* node) { return t.platform().scene.find(node).activeInHierarchy(); }
  bool toggle(const char* node, bool on) {
    ScriptLine l;
    l.verb = "toggle";
    l.target = node;
    l.value = on ? "on" : "off";
    return ScriptPlayer::act(t.platform(), l);
  }
  // Start, then a centre ends the introduction.
  void startAt(const char* centre) {
    ASSERT_TRUE(t.press("BtnStart"));
    t.run(4);
    ASSERT_TRUE(t.press(centre));
  }

  FakeJournal store;
  LocalTime now = at("2027-01-02T08:00:00+01:00");
};

TEST_F(Journal, APracticeAddsOneLineWithWhatItVisitedItsPausesLeftOut) {
  startAt("btnC3");
  now = at("2027-01-02T09:00:00+01:00");  // the start was read when Start was pressed
  t.run(60);
  t->pause.pushButton();  // (the controls have faded: the button's own verb)
  t.run(120);                // paused
  t->pause.pushButton();
  t.run(30);
  keyFrame(Key::Escape);
  ASSERT_TRUE(t->exitPanel.panelShown());
  t.run(60);  // behind the exit panel
  ASSERT_TRUE(t.press("btnResume"));
  t.run(30);
  EXPECT_TRUE(store.added.empty()) << "nothing is written while the practice runs";
  EXPECT_NEAR(t->practiceJournal.practisedSeconds(), 4 + 60 + 30 + 30, 1.0);
  t->restartButton.pushButton();
  ASSERT_EQ(store.added.size(), 1u);
  const JournalEntry& e = store.added[0];
  EXPECT_EQ(e.start, at("2027-01-02T08:00:00+01:00"));
  EXPECT_EQ(e.minutes, 2);
  EXPECT_EQ(e.centres, std::vector<int>{3});
  EXPECT_TRUE(e.tours.empty());
  EXPECT_TRUE(e.routines.empty());
  EXPECT_EQ(e.activity, std::string(activityNow(t.app().parts().postureChoice)));
  EXPECT_FALSE(e.sleepTimerEnded);
  EXPECT_EQ(t.events("log", "Journal: added a practice of 2 minutes").size(), 1u);

  // The introduction that Restart brings back is no practice; the centre chosen there begins the
  // next, which a tour carries through the centres, and the quit ends.
  t.run(20);
  EXPECT_FALSE(t->practiceJournal.practiceOpen());
  ASSERT_TRUE(t.press("btnCTour"));
  t.run(90);
  t.platform().services.quit();
  ASSERT_EQ(store.added.size(), 2u);
  const JournalEntry& tour = store.added[1];
  EXPECT_EQ(tour.minutes, 2);
  EXPECT_EQ(tour.tours, std::vector<std::string>{"random"});
  EXPECT_GE(tour.centres.size(), 2u) << "a tour visits the centres in turn";
  t->practiceJournal.runEnds();  // the runner's own end of the run adds nothing more
  EXPECT_EQ(store.added.size(), 2u);
}

TEST_F(Journal, AShortPracticeTheToggleOffAndARunWithoutAJournalAddNothing) {
  const struct {
    const char* what;
    double seconds;
    bool keep, journal;
  } cases[] = {
      {"under a minute", 50, true, true},
      {"Keep a Journal off", 200, false, true},
      {"a run that keeps none", 200, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    test::TestApp run;
    FakeJournal mine;
    run.platform().services.journal = c.journal ? &mine : nullptr;
    run.frames(5);
    ScriptLine l;
    l.verb = "toggle";
    l.target = "TogKeepJournal";
    l.value = c.keep ? "on" : "off";
    run->options.pushButton();  // the toggle is on the options card (under the start page)
    ASSERT_TRUE(ScriptPlayer::act(run.platform(), l));
    run->options.pushButton();
    ASSERT_TRUE(run.press("BtnStart"));
    run.run(c.seconds);
    run->restartButton.pushButton();
    run.platform().services.quit();
    EXPECT_TRUE(mine.added.empty());
    EXPECT_TRUE(run.events("log", "Journal:").empty());
  }
}

TEST_F(Journal, TheSleepTimersEndIsNotedWithItsRoutine) {
  startAt("btnC6");
  t->routines.showOptionsTimer();
  t->timerHours.dropdown().setValue(0);
  t->timerMinutes.dropdown().setValue(0);  // five minutes
  ASSERT_TRUE(t.press("BtnStartRoutine"));
  for (int i = 0; i < 2000 && !t.platform().services.quitRequested(); ++i) t.frames(1, 0.25f);
  ASSERT_TRUE(t.platform().services.quitRequested());
  ASSERT_EQ(store.added.size(), 1u);
  EXPECT_EQ(store.added[0].routines, std::vector<std::string>{"sleep-timer"});
  EXPECT_TRUE(store.added[0].sleepTimerEnded);
  EXPECT_EQ(store.added[0].minutes, 5);
}

// Four weeks of a journal read on Saturday 2 January 2027: the last days of December in Paris,
// then New York, where the new month began.
constexpr const char* kFixture =
    "start\tminutes\tcentres\ttours\troutines\tactivity\tsleep-timer\n"
    "2026-12-06T07:00:00+01:00\t20\t2\t\t\tsit\tno\n"
    "2026-12-28T07:00:00+01:00\t15\t3 4\t\t\tsit\tno\n"
    "2026-12-29T00:30:00+01:00\t12\t4\t\t\tsit\tno\n"
    "a line typed by hand\n"
    "2026-12-31T23:50:00-05:00\t25\t6\t\t\tsit\tno\n"
    "2027-01-01T00:10:00-05:00\t5\t7\t\t\tsit\tno\n"
    "2027-01-02T06:00:00-05:00\t8\t4\t\t\tsit\tno\n";

TEST_F(Journal, ThePageShowsTheWeekTheLastPracticeTheFourWeeksAndTheCentres) {
  store.held = kFixture;
  now = at("2027-01-02T20:00:00-05:00");
  ASSERT_TRUE(t.press("BtnJournal"));  // from the start page
  ASSERT_TRUE(shown("JournalPage"));
  EXPECT_EQ(text("txtJournalWeek"), "This week: 65 minutes, on 5 days");
  EXPECT_EQ(text("txtJournalLast"), "Last practice: today");
  EXPECT_EQ(text("txtJournalStreak"), "") << "no streaks unless asked for";
  EXPECT_EQ(text("txtJournalChartScale"), "most in a day: 25 minutes");
  EXPECT_EQ(text("txtJournalDate0"), "6 Dec");
  EXPECT_EQ(text("txtJournalDate3"), "27 Dec");
  EXPECT_EQ(text("txtJournalWhere"), "Kept only on this computer, in ~/.local/share/chakra-room/journal.tsv");
  // The tallest day stands full; the others in proportion; a day without practice has no bar.
  const float full = height("ImgJournalDay0Track");
  EXPECT_FLOAT_EQ(height("ImgJournalDay25"), full);  // 31 December
  EXPECT_FLOAT_EQ(height("ImgJournalDay0"), full * 20 / 25);
  EXPECT_FLOAT_EQ(height("ImgJournalDay27"), full * 8 / 25);
  EXPECT_FLOAT_EQ(height("ImgJournalDay24"), 0);
  EXPECT_FLOAT_EQ(height("ImgJournalCentre4"), height("ImgJournalCentre4Track"));  // three visits
  EXPECT_FLOAT_EQ(height("ImgJournalCentre2"), height("ImgJournalCentre4Track") / 3);
  EXPECT_FLOAT_EQ(height("ImgJournalCentre1"), 0);
  EXPECT_EQ(text("txtJournalCentre4"), "Heart\n3");
  EXPECT_EQ(text("txtJournalCentre1"), "Root");
  EXPECT_EQ(t.events("log", "skipped 1 line").size(), 1u);

  // The keys stay on the page's Close button; Escape closes it and nothing else answers.
  EXPECT_EQ(selected(), "BtnJournalClose");
  for (UiKey k : {UiKey::Tab, UiKey::ShiftTab, UiKey::Up, UiKey::Left, UiKey::Down}) {
    t.platform().ui.pressKey(t.platform(), k);
    t.frames(1);
    EXPECT_EQ(selected(), "BtnJournalClose");
  }
  keyFrame(Key::Escape);
  EXPECT_FALSE(shown("JournalPage"));
  EXPECT_FALSE(t->exitPanel.panelShown());
  EXPECT_FALSE(shown("OptionsCard"));
  EXPECT_EQ(selected(), "BtnJournal");

  // With Show Streaks on, from the options during the practice; the damaged line is not said again.
  startAt("btnC2");
  ASSERT_TRUE(t.press("BtnOptions"));
  ASSERT_TRUE(toggle("TogShowStreaks", true));
  ASSERT_TRUE(t.press("BtnOptionsJournal"));
  ASSERT_TRUE(shown("JournalPage"));
  EXPECT_EQ(text("txtJournalStreak"), "3 days in a row");
  EXPECT_EQ(t.events("log", "skipped 1 line").size(), 1u);
  ASSERT_TRUE(t.press("BtnJournalClose"));
  EXPECT_FALSE(shown("JournalPage"));
  EXPECT_TRUE(shown("OptionsCard"));
  EXPECT_EQ(selected(), "BtnOptionsJournal");
  // With Keep a Journal off, the page says what that means.
  ASSERT_TRUE(toggle("TogKeepJournal", false));
  ASSERT_TRUE(t.press("BtnOptionsJournal"));
  EXPECT_EQ(text("txtJournalWhere"),
            "Keep a Journal is off in the options: new practices are not added to "
            "~/.local/share/chakra-room/journal.tsv");
}

TEST_F(Journal, ThePageOfAnEmptyJournalAndOfARunThatKeepsNone) {
  ASSERT_TRUE(t.press("BtnJournal"));
  EXPECT_EQ(text("txtJournalWeek"), "Your practices will gather here, one by one.");
  EXPECT_EQ(text("txtJournalLast"), "");
  EXPECT_EQ(text("txtJournalChartScale"), "");
  for (int d = 0; d < kJournalChartDays; ++d) EXPECT_FLOAT_EQ(height("ImgJournalDay" + std::to_string(d)), 0);
  for (int c = 1; c <= 7; ++c) EXPECT_FLOAT_EQ(height("ImgJournalCentre" + std::to_string(c)), 0);
  ASSERT_TRUE(t.press("BtnJournalClose"));

  t.platform().services.journal = nullptr;
  ASSERT_TRUE(t.press("BtnJournal"));
  EXPECT_EQ(text("txtJournalWeek"), "No journal is kept in this run.");
  EXPECT_EQ(text("txtJournalWhere"), "");
}

TEST(JournalRemembered, TheTwoTogglesStartAsTheLastRunLeftThemAndAreRemembered) {
  AppConfig c = test::testConfig();
  Preferences p;
  p.keepJournal = false;
  p.showStreaks = true;
  c.remembered = p;
  test::TestApp t(c);
  Scene& s = t.platform().scene;
  EXPECT_FALSE(s.find("TogKeepJournal").toggle().isOn());
  EXPECT_TRUE(s.find("TogShowStreaks").toggle().isOn());
  EXPECT_FALSE(t->practiceJournal.keeping());
  s.find("TogKeepJournal").toggle().setIsOn(true);
  s.find("TogShowStreaks").toggle().setIsOn(false);
  const Preferences now = rememberedNow(t.app().parts(), Preferences{});
  EXPECT_TRUE(now.keepJournal);
  EXPECT_FALSE(now.showStreaks);
  // A first run: kept, no streaks.
  test::TestApp first;
  EXPECT_TRUE(first.platform().scene.find("TogKeepJournal").toggle().isOn());
  EXPECT_FALSE(first.platform().scene.find("TogShowStreaks").toggle().isOn());
}

}  // namespace
}  // namespace cr

// The controls at rest, met as a desktop user meets them: frames run as the desktop runs them (the
// window's queued input carried out between the time step and the update), with the pointer, the
// keys and the controller fed to the UI model. While the practice runs the controls fade after a
// few quiet seconds and come back at once on any input; the first press on a faded control only
// wakes them; the caption and the offered direction buttons stay; pages, panels, a pause and the
// "Keep Controls Shown" setting keep them shown.
#include <functional>
#include <string>

#include "chakra/DirectionButtons.h"
#include "chakra/CentreCycle.h"
#include "shell/PauseButton.h"
#include "shell/ShellFixture.h"
#include "shell/ExitPanel.h"

namespace cr {
namespace {

constexpr float kStep = 1.0f / 30.0f;

class ControlsRest : public test::ShellTest {
 public:
  // The cases below are lambdas over the fixture.
  // Past the start page and the introduction.
  void practice() {
    ASSERT_TRUE(t.press("BtnStart"));
    t.frames(3);
    endIntroduction();
  }
  using ShellTest::node;
  using ShellTest::t;
  Platform& p() { return t.platform(); }
  UiModel& ui() { return t.platform().ui; }

  // Frames as the desktop runs them.
  void live(double seconds) {
    for (double s = 0; s < seconds; s += kStep) {
      t->beginFrame(kStep);
      ui().apply(p());
      t->step();
      ui().layout(p().scene);  // as the drawer lays the frame out
    }
  }
  int index(const char* name) { return node(name).data()->index; }
  float drawn(const char* name) { return ui().drawnAlpha(index(name)); }
  Vector2 middle(const char* name) { return ui().placed()[index(name)].visible().centre(); }
  void tap(Vector2 at) {
    ui().pointerDown(at);
    ui().pointerUp(at);
  }
  // Until the controls have faded away.
  void quiet() { live(UiRest::kQuietSeconds + UiRest::kFadeSeconds + 0.2); }
};

TEST_F(ControlsRest, InThePracticeTheyFadeAfterQuietSecondsAndAnyInputBringsThemBackAtOnce) {
  practice();
  live(UiRest::kQuietSeconds - 0.5);
  EXPECT_FALSE(ui().rest().resting());
  EXPECT_EQ(drawn("BtnPause"), 1.0f);
  live(1.0);
  EXPECT_TRUE(ui().rest().resting());
  EXPECT_GT(drawn("BtnPause"), 0.0f);  // fading, not gone at once
  EXPECT_LT(drawn("BtnPause"), 1.0f);
  live(UiRest::kFadeSeconds);
  for (const char* control : {"BtnPause", "BtnRestart", "BtnOptions", "BtnAct", "BtnMacQuit"})
    EXPECT_EQ(drawn(control), 0.0f) << control;
  EXPECT_FALSE(ui().placed()[index("Text")].rests);  // the caption stays

  const struct {
    const char* input;
    std::function<void(ControlsRest&)> give;
  } inputs[] = {
      {"the pointer moving",
       [](ControlsRest& f) {
         f.ui().pointerMove({960, 540});
       }},
      {"a key", [](ControlsRest& f) { f.ui().key(UiKey::Tab); }},
      {"the program's key", [](ControlsRest& f) { f.ui().key(UiKey::M); }},
      {"a touch on the room",
       [](ControlsRest& f) {
         f.tap({960, 400});
       }},
      {"the controller", [](ControlsRest& f) { f.ui().stir(); }},
  };
  for (const auto& in : inputs) {
    SCOPED_TRACE(in.input);
    quiet();
    ASSERT_EQ(drawn("BtnPause"), 0.0f);
    in.give(*this);
    live(kStep);
    EXPECT_FALSE(ui().rest().resting());
    EXPECT_EQ(drawn("BtnPause"), 1.0f);
  }
}

// A running sleep timer keeps saying so: its count-down stays faintly in sight while the bar rests,
// and a press on it only wakes the controls as on any other.
TEST_F(ControlsRest, TheCountDownOfASleepTimerStaysQuietlyInSightWhileTheBarRests) {
  practice();
  ASSERT_TRUE(t.press("BtnOptions"));
  ASSERT_TRUE(t.press("BtnSleepTimer"));
  ASSERT_TRUE(t.press("BtnStartRoutine"));
  live(1);
  ASSERT_TRUE(node("BtnRoutine").activeInHierarchy());
  quiet();
  ASSERT_TRUE(ui().rest().resting());
  EXPECT_EQ(drawn("BtnPause"), 0.0f);
  EXPECT_FLOAT_EQ(drawn("BtnRoutine"), UiModel::kQuietOpacity);
  EXPECT_FLOAT_EQ(drawn("BtnRoutineLabel"), UiModel::kQuietOpacity);
  const std::string before = node("BtnRoutineLabel").text().text();
  tap(middle("BtnRoutine"));
  live(kStep);
  EXPECT_FALSE(ui().rest().resting());
  EXPECT_TRUE(node("BtnRoutine").activeInHierarchy());
  EXPECT_EQ(drawn("BtnRoutine"), 1.0f);
  EXPECT_NE(before.find("Sleep in"), std::string::npos) << before;
}

TEST_F(ControlsRest, TheFirstPressOnAFadedControlOnlyWakesThemButTheDirectionButtonsAnswerAtOnce) {
  practice();
  quiet();
  const Vector2 pause = middle("BtnPause");
  tap(pause);
  live(kStep);
  EXPECT_FALSE(t->pause.isPaused) << "a faded control was pressed unseen";
  EXPECT_EQ(drawn("BtnPause"), 1.0f);
  tap(pause);  // now it shows: the press is a press
  live(kStep);
  EXPECT_TRUE(t->pause.isPaused);
  tap(pause);
  live(kStep);
  ASSERT_FALSE(t->pause.isPaused);

  // Enter on a selected control that has faded wakes it first, too.
  p().scene.select(node("BtnPause"));
  quiet();
  ui().key(UiKey::Enter);
  live(kStep);
  EXPECT_FALSE(t->pause.isPaused);
  ui().key(UiKey::Enter);
  live(kStep);
  EXPECT_TRUE(t->pause.isPaused);
  tap(pause);
  live(kStep);
  ASSERT_FALSE(t->pause.isPaused);

  // The direction buttons are part of the practice while offered: they stay, and take the press.
  for (DirectionButton* b : {static_cast<DirectionButton*>(&t->directionUp), static_cast<DirectionButton*>(&t->directionOther)})
    b->show();
  quiet();
  ASSERT_TRUE(ui().rest().resting());
  EXPECT_EQ(drawn("BtnOther"), ui().placed()[index("BtnOther")].alpha);
  EXPECT_GT(drawn("BtnOther"), 0.0f);
  tap(middle("BtnOther"));
  live(kStep);
  EXPECT_EQ(t->cycle.chakraNum, static_cast<float>(t->directionOther.row().chakraNum));
}

TEST_F(ControlsRest, PagesPanelsAPauseAndTheKeepShownSettingKeepThemShown) {
  const struct {
    const char* state;
    std::function<void(ControlsRest&)> enter;
    const char* control;  // one that shows there
  } states[] = {
      {"the start page", [](ControlsRest&) {}, "BtnStart"},
      {"the introduction", [](ControlsRest& f) { ASSERT_TRUE(f.t.press("BtnStart")); }, "btnC4"},
      {"the options card open",
       [](ControlsRest& f) {
         f.practice();
         ASSERT_TRUE(f.t.press("BtnOptions"));
       },
       "BtnSleepTimer"},
      {"the exit panel",
       [](ControlsRest& f) {
         f.practice();
         f.ui().key(UiKey::Escape);  // the program's key: the desktop hands it on
         UiModel::programKey(f.p(), UiKey::Escape);
       },
       "btnResume"},
      {"a pause",
       [](ControlsRest& f) {
         f.practice();
         ASSERT_TRUE(f.t.press("BtnPause"));
       },
       "BtnPause"},
      {"Keep Controls Shown",
       [](ControlsRest& f) {
         f.practice();
         // Set on the options card with the pointer, as a user sets it, and the card closed again.
         ASSERT_TRUE(f.t.press("BtnOptions"));
         f.live(kStep);
         f.tap(f.middle("TogAlwaysShowControls"));
         f.live(kStep);
         ASSERT_TRUE(f.node("TogAlwaysShowControls").toggle().isOn());
         f.tap(f.middle("BtnOptions"));
       },
       "BtnPause"},
  };
  for (const auto& s : states) {
    SCOPED_TRACE(s.state);
    test::TestApp fresh;
    std::swap(t, fresh);
    t.frames(5);
    s.enter(*this);
    live(2 * (UiRest::kQuietSeconds + UiRest::kFadeSeconds));
    EXPECT_FALSE(ui().rest().resting());
    ASSERT_TRUE(node(s.control).activeInHierarchy());
    EXPECT_EQ(drawn(s.control), ui().placed()[index(s.control)].alpha);
  }
}

}  // namespace
}  // namespace cr

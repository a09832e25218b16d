// The routines' scene objects, over the caption: the routine button with its count-down, the
// timer options panel, the info pictures, the plane behind a video, and the routine controls that
// no user is offered (they stay inactive).
#include <string>
#include <vector>

#include "scene/BuildScene.h"
#include "scene/ShellWidgets.h"

namespace cr {

namespace {

using namespace shellui;

constexpr Vector2 kCentre{0.5f, 0.5f};

std::vector<std::string> hourOptions() {
  std::vector<std::string> o;
  for (int h = 0; h < 24; ++h) o.push_back(std::to_string(h) + (h == 1 ? " hour" : " hours"));
  return o;
}

// Option i of the minutes dropdown means 5 * (i + 1) minutes: the timer always adds five minutes
// to what the dropdowns say, so the labels tell the whole time.
std::vector<std::string> minuteOptions() {
  std::vector<std::string> o;
  for (int m = 5; m <= 60; m += 5) o.push_back(std::to_string(m) + " minutes");
  return o;
}

Node dropdown(Platform& p, std::string_view name, Vector2 pos, std::vector<std::string> options) {
  Node d = uiNode(p, name, {}, kCentre, pos, {300, 72});
  p.scene.addDropdown(d, std::move(options));
  p.scene.addImage(d).colour = {0.18f, 0.17f, 0.30f, 1};
  return d;
}

void timerOptionsPanel(Platform& p) {
  // A dim page over the whole screen keeps presses away from what lies under the panel.
  Node page = uiNode(p, "BtnBackground", {}, kCentre, {}, {1920, 1080});
  stretch(page);
  p.scene.addButton(page);
  p.scene.addImage(page).colour = {0, 0, 0, 0.55f};

  Node panel = uiNode(p, "BgTextTimer", {}, kCentre, {0, 20}, {860, 540});
  p.scene.addImage(panel).colour = kCard;
  p.scene.addPanel(panel);  // the keys stay on its dropdowns and buttons
  text(p, "txtTimerTitle", panel, {0.5f, 1}, {0, -60}, {800, 70}, "<b>Sleep Timer</b>", 48);
  text(p, "txtTimerInfo", panel, {0.5f, 1}, {0, -130}, {800, 60},
       "<i>The program closes by itself when the time is up.</i>", 30);
  text(p, "txtTimerHours", panel, kCentre, {-170, 40}, {300, 44}, "Hours", 30);
  text(p, "txtTimerMins", panel, kCentre, {170, 40}, {300, 44}, "Minutes", 30);

  dropdown(p, "DdownHours", {-170, 0}, hourOptions());
  dropdown(p, "DdownMins", {170, 0}, minuteOptions());
  button(p, "BtnCancel", {}, kCentre, {-170, -160}, {320, 84}, "Don't Use Timer", kControlPx, kVioletButton);
  button(p, "BtnStartRoutine", {}, kCentre, {170, -160}, {320, 84}, "Start", kControlPx, kVioletButton);
}

// The info pictures explain a group of controls; nothing calls them up, so they start put away.
void infoPictures(Platform& p) {
  const struct {
    const char* name;
    const char* line;
  } kInfos[] = {
      {"RawImagePostureInfo",
       "Choose what the figures do: sit, stand, walk, yoga, tai chi, qi gong or prayer."},
      {"RawImageViewInfo", "Turn the view around the figures, or sit and stand with them."},
      {"RawImageAvatarInfo", "Show one figure, a woman and a man side by side, or none."},
      {"RawImageRoutineInfo", "Start a flow or a guided routine, or a sleep timer, from the options."},
  };
  for (const auto& info : kInfos) {
    Node n = uiNode(p, info.name, {}, kCentre, {0, 200}, {900, 180});
    p.scene.addRawImage(n).colour = kCard;
    text(p, std::string(info.name) + "Label", n, kCentre, {}, {860, 150}, info.line, 32);
    n.setActive(false);
  }
}

}  // namespace

void buildRoutinesContent(Platform& p, const SceneConfig& c) {
  (void)c;
  Scene& s = p.scene;

  // The plane behind a video covers the scene; video mode alone shows it.
  Node behind = uiNode(p, "bgPlaneBehindVideo", {}, kCentre, {}, {1920, 1080});
  stretch(behind);
  s.addRawImage(behind).colour = {0, 0, 0, 1};
  behind.setActive(false);

  // Under the bar's left end, clear of the symbols over the figure's head and of the cards: the
  // count-down of the running routine or timer, which stays faintly in sight while the bar rests.
  constexpr float kCountDownWidth = 280;
  Node countDown = button(p, "BtnRoutine", {}, {0, 1}, {kBarMargin + kCountDownWidth * 0.5f, kBarY - kBarButton.y - 8},
                          {kCountDownWidth, kBarButton.y}, "Start Routine", kControlPx);
  p.ui.staysQuietAtRest(countDown);

  timerOptionsPanel(p);
  infoPictures(p);

  // Controls no user is offered: a routine dropdown whose choice every start overwrites, a yes and
  // a no that both start the flow routine, and the buttons of a video this program does not have.
  Node routine = uiNode(p, "DdownRoutine", {}, kCentre, {0, -300}, {360, 72});
  s.addDropdown(routine, {"Body Exercises", "Upper Body", "Yoga", "Tai Chi", "Qi Gong", "Walking Backwards",
                          "Walking", "Standing", "Sitting", "Prayer"});
  routine.setActive(false);
  const struct {
    const char* name;
    const char* label;
  } kUnoffered[] = {{"BtnYes", "Yes"}, {"BtnNo", "No"}, {"StartMovie", "Play"}, {"StopMovie", "Stop"}};
  for (const auto& b : kUnoffered)
    button(p, b.name, {}, kCentre, {0, -400}, {240, 72}, b.label).setActive(false);

  // Video mode fades these controls out as a whole, which needs a group on each.
  for (const char* name : {"DdownPosture", "DdownAvatar", "BtnFrontBack"})
    if (Node n = s.find(name); n && !n.data()->group) s.addGroup(n);
}

}  // namespace cr

// The figures' scene objects: the two figures with their animators, the seats and the box that
// follow the seated figures, the direction marker, and on the canvas the activity button with its
// panel, the figure button, the posture dropdown and the figure-choice controls.
#include <string>
#include <utility>
#include <vector>

#include "scene/BuildScene.h"
#include "scene/CrystalShapes.h"
#include "scene/FigureBodies.h"
#include "scene/FigureGraph.h"
#include "scene/FigureRig.h"
#include "scene/ShellWidgets.h"

namespace cr {

namespace {

using namespace shellui;

constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr Vector2 kTopLeft{0, 1};
constexpr Vector2 kToolButton{kOptionsWide, kBarButton.y};  // a dropdown on the options card

void figures(Platform& p) {
  Scene& s = p.scene;
  // Figure A in the middle; figure B beside it until its driver parks it out of sight.
  for (auto [name, at] :
       {std::pair{"default_0", Vector3{0, 0, 0}}, std::pair{"default_0b", Vector3{-0.4f, 0, 0}}}) {
    Node figure = buildFigureRig(p, name, at);
    buildFigureBodies(s, figure);
    buildFigureGraph(s.addAnimator(figure));
  }
}

void props(Platform& p) {
  Scene& s = p.scene;
  // The cushions follow the seated hips, the mat lies under the figures; their drivers place and
  // show them.
  Node seat = s.create("Seat");
  Node seatb = s.create("Seatb");
  for (Node n : {seat, seatb}) n.setPosition({10000, 0, 0});
  Node box = s.create("Box");
  buildSeatProps(s, seat, seatb, box);

  // The direction marker, behind figure A at chest height; see-through until it is grown.
  Node marker = s.create("VectorChange");
  marker.setPosition({0, 1, -0.5f});
  MeshData ball = crystalMesh(5);
  transformMesh(ball, {0.08f, 0.08f, 0.08f}, Quaternion::identity(), {});
  s.addDrawable(marker, s.addMesh(std::move(ball))).material.colour = {0.5f, 0.5f, 0.5f, 0};
}

// A dropdown whose first child is its label and second its arrow. The control draws its own caption
// (the current entry) and chevron; the two children are the parts shown and hidden with it.
Node dropdown(Platform& p, std::string_view name, Vector2 anchor, Vector2 pos,
              std::vector<std::string> options) {
  Node d = uiNode(p, name, {}, anchor, pos, kToolButton);
  p.scene.addDropdown(d, std::move(options));
  p.scene.addImage(d).colour = {0.10f, 0.10f, 0.16f, 0.72f};
  text(p, "Label", d, kCentre, {-16, 0}, {kToolButton.x - 48, kToolButton.y - 8}, "", 26);
  Node arrow = uiNode(p, "Arrow", d, {1, 0.5f}, {-22, 0}, {22, 22});
  p.scene.addImage(arrow).colour = {kInk.r, kInk.g, kInk.b, 0};
  return d;
}

void controls(Platform& p) {
  // Under pause and restart in the top-left toolbar: the activity and figure buttons, the posture
  // dropdown (one of the options) and the two figure-choice controls nobody is shown.
  button(p, "BtnAct", {}, kTopLeft, {barX(BarSlot::Activity), kBarY}, kBarButton, "Activity");
  button(p, "BtnPerson", {}, kTopLeft, {barX(BarSlot::Figures), kBarY}, kBarButton, "Figures");
  // The posture dropdown is one of the options, on their card.
  optionsCard(p);
  dropdown(p, "DdownPosture", {1, 1}, optionsCell(1, 1),
           {"Introduction", "Yoga", "Tai Chi", "Qi Gong", "Walk Backwards", "Walk", "Stand", "Sit", "Pray"});
  button(p, "BtnGender", {}, kTopLeft, {660, -226}, kToolButton, "Woman / Man");
  dropdown(p, "DdownAvatar", kTopLeft, {660, -302}, {"Man", "Woman", "Woman and Man", "No Figure"});
  button(p, "BtnLie", {}, kTopLeft, {660, -378}, kToolButton, "Lie Down");
  Node sre = uiNode(p, "SreToggle", {}, kTopLeft, {400, -302}, {64, 64});
  p.scene.addToggle(sre, false);
  sre.setActive(false);  // not offered to the user
}

void activityPanel(Platform& p) {
  // A centred panel with its title and a 3 x 3 grid of activities, in the order the panel shows
  // them. Its background also carries the introduction's description. It stays below the control
  // bar and the routine count-down under it, so the Activity button that closes it and its
  // neighbours remain in reach while it is open.
  Node bg = uiNode(p, "imgBgAct", {}, kCentre, kActivityCard, kActivityCardSize);
  p.scene.addImage(bg).colour = kCard;
  // The keys stay on the panel's buttons and the one that closes it.
  p.scene.addPanel(bg).members.push_back(p.scene.find("BtnAct").data());
  TextData& title = text(p, "txtAct", {}, kCentre, {0, 200}, {1200, 80}, "<b>Choose an Activity</b>", 52);
  title.shadow = true;
  const struct {
    const char* name;
    const char* label;
  } kActivities[] = {
      {"BtnYoga", "Yoga"},
      {"BtnTaiChi", "Tai Chi"},
      {"BtnQiGong", "Qi Gong"},
      {"BtnWalkBk", "Walk Backwards"},
      {"BtnWalk", "Walk"},
      {"BtnStand", "Stand"},
      {"BtnPray", "Pray"},
      {"BtnActSit", "Sit"},
      {"BtnActRand", "Change Now and Then"},
  };
  constexpr Vector2 kCell{360, 130};
  constexpr float kPitchX = 400, kPitchY = 160, kTopRow = 70;
  for (int i = 0; i < 9; ++i) {
    const float col = static_cast<float>(i % 3 - 1), row = static_cast<float>(i / 3);
    button(p, kActivities[i].name, {}, kCentre, {col * kPitchX, kTopRow - row * kPitchY}, kCell,
           kActivities[i].label, 36);
  }
}

}  // namespace

void buildFiguresContent(Platform& p, const SceneConfig& c) {
  (void)c;
  figures(p);
  props(p);
  controls(p);
  activityPanel(p);
}

}  // namespace cr

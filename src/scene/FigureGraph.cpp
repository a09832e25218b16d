#include "scene/FigureGraph.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "scene/FigureClips.h"
#include "scene/FigureRig.h"

namespace cr {

namespace {

// ---- stand-in clips: a few key poses each, turns in degrees on the rig's rest pose ----

struct Turn {
  std::string_view bone;
  Vector3 euler;
};
using Pose = std::vector<Turn>;

// Later turns of the same bone win.
Pose operator+(Pose a, const Pose& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The same pose with left and right swapped (a mirror in the figure's x).
Pose mirrored(const Pose& p) {
  Pose m;
  for (const Turn& t : p) {
    std::string_view b = t.bone;
    std::string_view side;
    if (b.starts_with("Left")) side = "Right";
    if (b.starts_with("Right")) side = "Left";
    Turn u{b, {t.euler.x, -t.euler.y, -t.euler.z}};
    if (!side.empty()) {
      const std::string_view rest = b.substr(b.starts_with("Left") ? 4 : 5);
      for (std::string_view name :
           {"LeftUpLeg", "LeftLeg", "LeftFoot", "LeftShoulder", "LeftArm", "LeftForeArm", "LeftHand",
            "RightUpLeg", "RightLeg", "RightFoot", "RightShoulder", "RightArm", "RightForeArm", "RightHand"})
        if (name.starts_with(side) && name.substr(side.size()) == rest) u.bone = name;
    }
    m.push_back(u);
  }
  return m;
}

constexpr float kStand = kFigureHipsHeight;  // hips height standing
constexpr float kSeated = 0.52f;             // hips height on the seat
constexpr float kTaiChi = 0.90f;             // knees softly bent
constexpr float kCrouched = 0.62f;

struct Key {
  float time;
  float hipsY;
  Pose pose;
};

// Every bone turned in some key gets a key at every time (identity where a key does not turn it).
ClipRef standIn(std::string_view name, float length, bool loop, const std::vector<Key>& keys) {
  auto clip = makeShared<AnimationClip>();
  clip->name = std::string(name);
  clip->length = length;
  clip->loop = loop;
  BoneTrack hips{"Hips", {}, {}};
  for (const Key& k : keys) hips.positions.push_back({k.time, {0, k.hipsY, 0}});
  clip->tracks.push_back(std::move(hips));
  auto trackOf = [&](std::string_view bone) -> BoneTrack& {
    for (auto& t : clip->tracks)
      if (t.bone == bone) return t;
    clip->tracks.push_back({std::string(bone), {}, {}});
    return clip->tracks.back();
  };
  for (const Key& k : keys)
    for (const Turn& t : k.pose) trackOf(t.bone);
  for (auto& track : clip->tracks)
    for (const Key& k : keys) {
      Quaternion q = Quaternion::identity();
      for (const Turn& t : k.pose)
        if (t.bone == track.bone) q = Quaternion::euler(t.euler);
      track.rotations.push_back({k.time, q});
    }
  return clip;
}

// A held pose reached from `from` at a third of the clip.
ClipRef towards(std::string_view name, float length, float fromY, const Pose& from, float toY,
                const Pose& to) {
  return standIn(name, length, false, {{0, fromY, from}, {length / 3, toY, to}, {length, toY, to}});
}

// A pose that breathes.
ClipRef breathing(std::string_view name, float length, float y, const Pose& p) {
  const Pose breath{{"Spine1", {-1.5f, 0, 0}}};
  return standIn(name, length, true, {{0, y, p}, {length / 2, y + 0.003f, p + breath}, {length, y, p}});
}

ClipRef standInClip(std::string_view n) {
  const Pose kArmsRest{{"LeftArm", {0, 0, -4}}, {"RightArm", {0, 0, 4}}};
  const Pose kSeatedLegs{{"LeftUpLeg", {-90, 0, -4}},
                         {"LeftLeg", {90, 0, 0}},
                         {"RightUpLeg", {-90, 0, 4}},
                         {"RightLeg", {90, 0, 0}}};
  const Pose kHandsOnKnees{{"LeftArm", {-25, 0, 0}},
                           {"LeftForeArm", {-55, 0, 0}},
                           {"RightArm", {-25, 0, 0}},
                           {"RightForeArm", {-55, 0, 0}}};
  const Pose kMudraHands{{"LeftArm", {-20, 0, -15}},
                         {"LeftForeArm", {-95, 0, 20}},
                         {"RightArm", {-20, 0, 15}},
                         {"RightForeArm", {-95, 0, -20}}};
  const Pose kPrayHands{{"LeftArm", {-25, 0, 12}},
                        {"LeftForeArm", {-105, 0, 35}},
                        {"RightArm", {-25, 0, -12}},
                        {"RightForeArm", {-105, 0, -35}},
                        {"Head", {8, 0, 0}}};
  const Pose kBallHands{{"LeftArm", {-30, 0, 15}},
                        {"LeftForeArm", {-70, 0, 10}},
                        {"RightArm", {-30, 0, -15}},
                        {"RightForeArm", {-70, 0, -10}}};
  const Pose kBallAtChest{{"LeftArm", {-60, 0, 15}},
                          {"LeftForeArm", {-70, 0, 10}},
                          {"RightArm", {-60, 0, -15}},
                          {"RightForeArm", {-70, 0, -10}}};
  const Pose kBallForward{{"LeftArm", {-85, 0, 8}},
                          {"LeftForeArm", {-10, 0, 0}},
                          {"RightArm", {-85, 0, -8}},
                          {"RightForeArm", {-10, 0, 0}}};
  const Pose kCrouch{{"LeftUpLeg", {-75, 0, -5}},  {"LeftLeg", {100, 0, 0}},  {"RightUpLeg", {-75, 0, 5}},
                     {"RightLeg", {100, 0, 0}},    {"Spine", {35, 0, 0}},     {"LeftArm", {-60, 0, 0}},
                     {"LeftForeArm", {-10, 0, 0}}, {"RightArm", {-60, 0, 0}}, {"RightForeArm", {-10, 0, 0}}};
  const Pose kLying{{"Hips", {-90, 0, 0}}, {"LeftArm", {0, 0, -8}}, {"RightArm", {0, 0, 8}}};
  const Pose kStride{{"LeftUpLeg", {-25, 0, 0}}, {"LeftLeg", {10, 0, 0}},  {"RightUpLeg", {20, 0, 0}},
                     {"RightLeg", {30, 0, 0}},   {"LeftArm", {18, 0, -4}}, {"RightArm", {-18, 0, 4}}};
  const Pose kPassing{{"LeftLeg", {5, 0, 0}}, {"RightLeg", {20, 0, 0}}};
  const Pose kArmsUp{{"LeftArm", {0, 0, -165}}, {"RightArm", {0, 0, 165}}};
  const Pose kTreeL = Pose{{"RightUpLeg", {-45, 0, 50}}, {"RightLeg", {120, 0, 0}}} + kArmsUp;
  const Pose kWarriorL{{"LeftUpLeg", {-70, 0, 0}}, {"LeftLeg", {70, 0, 0}},  {"RightUpLeg", {30, 0, 0}},
                       {"LeftArm", {0, 0, -90}},   {"RightArm", {0, 0, 90}}, {"Head", {0, -30, 0}}};
  const Pose kHandsKnees{{"Hips", {70, 0, 0}},         {"LeftUpLeg", {-70, 0, 0}},
                         {"LeftLeg", {90, 0, 0}},      {"RightUpLeg", {-70, 0, 0}},
                         {"RightLeg", {90, 0, 0}},     {"LeftArm", {-70, 0, 0}},
                         {"LeftForeArm", {10, 0, 0}},  {"RightArm", {-70, 0, 0}},
                         {"RightForeArm", {10, 0, 0}}, {"Head", {-30, 0, 0}}};
  const Pose kCat = kHandsKnees + Pose{{"Spine", {-12, 0, 0}}, {"Spine1", {-12, 0, 0}}, {"Head", {15, 0, 0}}};
  const Pose kTaiChiStance{{"LeftUpLeg", {-20, 0, -5}}, {"LeftLeg", {35, 0, 0}},
                           {"RightUpLeg", {-20, 0, 5}}, {"RightLeg", {35, 0, 0}},
                           {"LeftArm", {-35, 0, 0}},    {"LeftForeArm", {-25, 0, 0}},
                           {"RightArm", {-35, 0, 0}},   {"RightForeArm", {-25, 0, 0}}};
  const Pose kChiUp{{"LeftArm", {-100, 0, 0}},
                    {"LeftForeArm", {-10, 0, 0}},
                    {"RightArm", {-100, 0, 0}},
                    {"RightForeArm", {-10, 0, 0}}};
  const Pose kChiRight{{"Spine1", {0, 25, 0}}, {"LeftArm", {-60, 0, 10}}, {"RightArm", {-60, 0, 10}}};

  // The eight gestures share one stand-in.
  if (n.starts_with("sitMudra") && n.size() > 8 && n.back() >= '1' && n.back() <= '8') n.remove_suffix(1);
  const Pose stand = kArmsRest;
  const Pose sit = kSeatedLegs + kHandsOnKnees;
  const Pose mudra = kSeatedLegs + kMudraHands;
  const Pose taiChi = kTaiChiStance;
  if (n == "stand") return breathing(n, 4, kStand, stand);
  if (n == "sit") return breathing(n, 4, kSeated, sit);
  if (n == "sitMudra") return standIn(n, 1, false, {{0, kSeated, sit}, {1, kSeated, mudra}});
  if (n == "sitMudraHold") return breathing(n, 2, kSeated, mudra);
  if (n == "standUp") return standIn(n, 1, false, {{0, kSeated, sit}, {1, kStand, stand}});
  if (n == "bow")
    return standIn(n, 3, true,
                   {{0, kStand, kPrayHands},
                    {1.5f, kStand,
                     kPrayHands + Pose{{"Spine", {20, 0, 0}}, {"Spine1", {10, 0, 0}}, {"Head", {15, 0, 0}}}},
                    {3, kStand, kPrayHands}});
  if (n == "walk" || n == "walkBack") {
    std::vector<Key> k{{0, kStand, kStride},
                       {0.25f, kStand + 0.025f, kPassing},
                       {0.5f, kStand, mirrored(kStride)},
                       {0.75f, kStand + 0.025f, mirrored(kPassing)},
                       {1, kStand, kStride}};
    if (n == "walkBack")  // the same stride played backwards
      for (Key& key : k) key.time = 1 - key.time;
    if (n == "walkBack") std::reverse(k.begin(), k.end());
    return standIn(n, 1, true, k);
  }
  if (n == "pray") return breathing(n, 4, kStand, kPrayHands);
  if (n == "lieDown")
    return standIn(n, 1.5f, false,
                   {{0, kStand, stand},
                    {0.8f, kSeated, kSeatedLegs + Pose{{"Hips", {-45, 0, 0}}}},
                    {1.5f, 0.12f, kLying}});
  if (n == "lie") return breathing(n, 4, 0.12f, kLying);
  if (n == "yogaReady") return towards(n, 1, kStand, stand, kStand, kPrayHands);
  if (n == "yogaTreeL") return towards(n, 4, kStand, kPrayHands, kStand, kTreeL);
  if (n == "yogaTreeR") return towards(n, 4, kStand, kPrayHands, kStand, mirrored(kTreeL));
  if (n == "yogaWarriorL") return towards(n, 4, kStand, kPrayHands, 0.80f, kWarriorL);
  if (n == "yogaWarriorR") return towards(n, 4, kStand, kPrayHands, 0.80f, mirrored(kWarriorL));
  if (n == "yogaHandsKnees") return towards(n, 4, kStand, kPrayHands, 0.48f, kHandsKnees);
  if (n == "yogaCat") return towards(n, 4, 0.48f, kHandsKnees, 0.48f, kCat);
  if (n == "taiChiReady") return towards(n, 2, kStand, stand, kTaiChi, taiChi);
  if (n == "taiChiChiR" || n == "taiChiChiL") {
    const Pose side = n == "taiChiChiR" ? kChiRight : mirrored(kChiRight);
    return standIn(n, 3, false,
                   {{0, kTaiChi, taiChi},
                    {1, kTaiChi, taiChi + kChiUp},
                    {2, kTaiChi, taiChi + side},
                    {3, kTaiChi, taiChi}});
  }
  if (n == "taiChiClose")
    return standIn(n, 3, false,
                   {{0, kTaiChi, taiChi},
                    {1.5f, kStand, Pose{{"LeftArm", {-150, 0, 0}}, {"RightArm", {-150, 0, 0}}}},
                    {3, kTaiChi, taiChi}});
  if (n == "qgReady")
    return towards(n, 1, kStand, stand, kStand,
                   Pose{{"LeftArm", {-20, 0, 0}},
                        {"LeftForeArm", {-60, 0, 0}},
                        {"RightArm", {-20, 0, 0}},
                        {"RightForeArm", {-60, 0, 0}}});
  if (n == "qgBallSetup") return towards(n, 1.5f, kStand, stand, kStand, kBallHands);
  if (n == "qgPickUpBall") return towards(n, 1, kStand, kBallHands, kCrouched, kCrouch);
  if (n == "qgBall") return towards(n, 1.5f, kCrouched, kCrouch, kStand, kBallHands);
  if (n == "qgBallRaise") return towards(n, 1.5f, kStand, kBallHands, kStand, kBallAtChest);
  if (n == "qgBallNeutral") return breathing(n, 2, kStand, kBallAtChest);
  if (n == "qgBallHold") return towards(n, 1.5f, kStand, kBallAtChest, kStand, kBallForward);
  if (n == "qgPutBallDown") return towards(n, 1, kStand, kBallForward, kCrouched, kCrouch);
  return nullptr;
}

// ---- the graph ----

constexpr float kClipEnd = -1;  // a timed way on after the whole clip has played

struct StateDef {
  std::string_view name;
  std::string_view clip;
  std::string_view hook;  // empty: none
  float dwell = 0;        // seconds the state plays before a timed way on (or kClipEnd)
};

constexpr StateDef kStates[] = {
    {"SitRest", "sit", ""},  // the default state: seated, before the first posture
    {"SitMudNeutral", "sit", "mudNeutral", 0.4f},
    {"SitMudOut", "sit", "mudOut"},
    {"Stand", "stand", ""},
    {"Walk", "walk", ""},
    {"WalkBack", "walkBack", ""},
    {"Pray", "pray", ""},
    {"Bow", "bow", "", 3},
    {"BowSit", "sit", ""},  // after the greeting, seated until the next activity
    {"LieDown", "lieDown", "", 3.4f},
    {"Lying", "lie", "lyingDown"},
    {"QgStart", "qgReady", "qgStartGame", 1},
    {"QgBallSetup", "qgBallSetup", "qgBallSetup", 1.5f},
    {"QgPickUpBall", "qgPickUpBall", "qgPickUpBall"},
    {"QgBall", "qgBall", "qgBall", 1.5f},
    {"QgGamePreMetal", "qgBallRaise", "qgGamePreMetal", 1.5f},
    {"QgNeutral", "qgBallNeutral", "qgNeutral", 3},
    {"QgHold", "qgBallHold", "qgHold", 1.5f},
    {"QgNeuGame", "qgBallNeutral", "QgNeuGame", 2},
    {"QgHoldGame", "qgBallHold", "qgHoldGame"},
    {"QgPutBallDown", "qgPutBallDown", "qgPutBallDown"},
    {"QgSitBackDown", "sit", "qgSitBackDown", 2},
    {"QgStandUp", "standUp", "qgStandUp"},
    {"YogaStart", "yogaReady", "", 1},
    {"YogaSetup", "yogaReady", "wrSetup", 1},
    {"YogaNeutral", "yogaReady", "wrNeu", 0.5f},
    {"YogaTreeL", "yogaTreeL", "wrHold", 6},
    {"YogaTreeR", "yogaTreeR", "wrHold", 6},
    {"YogaWarriorL", "yogaWarriorL", "wrHold", 6},
    {"YogaWarriorR", "yogaWarriorR", "wrHold", 6},
    {"YogaHandsKnees", "yogaHandsKnees", "wrHold", 6},
    {"YogaCat", "yogaCat", "wrHold", 5},
    {"TaiChiStart", "taiChiReady", "", 2},
    {"TaiChiReorg", "taiChiReady", "sreReorg", 2},
    {"TaiChiNeutral", "taiChiReady", "sreNeutral", 1},
    {"TaiChiChiR", "taiChiChiR", "SreNext", kClipEnd},
    {"TaiChiChiL", "taiChiChiL", "SreNext", kClipEnd},
    {"TaiChiClose", "taiChiClose", "SreNext", 3},
};

// The eight gestures of the seated sequence, by "sCode": each formed, then held.
constexpr int kGestures = 8;
constexpr float kGestureSeconds = 1.6f;

// The codes written from outside the figure, followed from every state but those listed (where the
// code is already being played, or which pass the code on themselves).
struct Followed {
  int qCode;
  std::string_view to;
  bool needsStanding;        // also "sit" false: the qi gong game sets 10 while still seated
  std::string_view playing;  // the state already playing the code, or with `family` the start of
                             // the names of the states that do
  bool family = false;
};

// The yoga poses in the order the step sequence reaches them, by "sCode".
constexpr std::pair<int, std::string_view> kYogaPoses[] = {{5, "YogaTreeL"},      {4, "YogaTreeR"},
                                                           {3, "YogaWarriorL"},   {2, "YogaWarriorR"},
                                                           {1, "YogaHandsKnees"}, {6, "YogaCat"}};
constexpr std::pair<int, std::string_view> kTaiChiMoves[] = {
    {0, "TaiChiChiR"}, {1, "TaiChiChiL"}, {2, "TaiChiClose"}};

}  // namespace

ClipRef figureGraphClip(std::string_view name) {
  if (ClipRef c = figureClip(name)) return c;
  return standInClip(name);
}

void buildFigureGraph(Animator& a) {
  a.addParam("qCode", ParamType::Int, 0);
  a.addParam("sCode", ParamType::Int, 0);
  a.addParam("sit", ParamType::Bool, 1);
  a.addParam("neutralState", ParamType::Bool, 0);
  a.addParam("userHold", ParamType::Float, 0);
  a.addParam("holdTimeLeft", ParamType::Float, 0);
  a.addParam("sCIdx", ParamType::Int, -1);  // the sequence hooks expect -1 before a first step
  a.addParam("sreCode", ParamType::Int, 0);
  a.addParam("reorg", ParamType::Bool, 1);  // tai chi opens with its reorganisation once

  std::vector<float> dwell;
  auto add = [&](std::string_view name, std::string_view clip, std::string_view hook, float seconds) {
    const int i = a.addState(name, figureGraphClip(clip));
    if (!hook.empty()) a.addHook(i, hook);
    dwell.push_back(seconds);
  };
  for (const StateDef& s : kStates) add(s.name, s.clip, s.hook, s.dwell);
  for (int g = 1; g <= kGestures; ++g) {
    add("SitMudra" + std::to_string(g), "sitMudra" + std::to_string(g), "", kGestureSeconds);
    add("SitMudHold" + std::to_string(g), "sitMudraHold" + std::to_string(g), "mudHold", 0);
  }
  a.setDefaultState(a.findState("SitRest"));
  auto at = [&](std::string_view name) { return a.findState(name); };
  using C = Condition;
  // A way on once the state has played its dwell: an exit time in the clip's own measure, so the
  // pace stays whatever the clip's length.
  auto timed = [&](std::string_view from, std::string_view to, std::vector<Condition> c = {},
                   float scale = 1) {
    const int f = at(from);
    const ClipRef& clip = a.state(f).clip;
    const float length = clip && clip->length > 0 ? clip->length : 1.0f;
    a.addTransition(f, at(to), std::move(c), dwell[f] == kClipEnd ? 1.0f : dwell[f] * scale / length);
  };

  const Followed followed[] = {
      {8, "SitMudNeutral", false, "SitMud", true},  // but SitMudOut, which passes on at once
      {9, "WalkBack", false, "WalkBack"},
      {10, "Stand", true, "Stand"},
      {11, "Walk", false, "Walk"},
      {12, "QgStart", false, "QgStart"},
      {13, "TaiChiStart", false, "TaiChi", true},
      {14, "YogaStart", false, "YogaStart"},
      {21, "Pray", false, "Pray"},
      {6, "LieDown", false, "LieDown"},
      {101, "Bow", false, "Bow", true},
  };
  for (int from = 0; from < a.stateCount(); ++from)
    for (const Followed& f : followed) {
      const std::string& name = a.state(from).name;
      if (f.family ? name.starts_with(f.playing) && name != "SitMudOut" : name == f.playing) continue;
      std::vector<Condition> c{C::equals("qCode", static_cast<float>(f.qCode))};
      if (f.needsStanding) c.push_back(C::isFalse("sit"));
      a.addTransition(from, at(f.to), std::move(c));
    }

  // Seated: each step's gesture formed, then held while "holdTimeLeft" runs; after the eighth the
  // sequence ends ("qCode" 0).
  for (int g = 1; g <= kGestures; ++g) {
    const std::string form = "SitMudra" + std::to_string(g), hold = "SitMudHold" + std::to_string(g);
    timed("SitMudNeutral", form, {C::equals("sCode", static_cast<float>(g))});
    timed(form, hold);
    a.addTransition(at(hold), at("SitMudNeutral"), {C::less("holdTimeLeft", 0), C::equals("qCode", 8)});
    a.addTransition(at(hold), at("SitMudOut"), {C::less("holdTimeLeft", 0), C::equals("qCode", 0)});
  }
  timed("SitMudNeutral", "SitMudOut", {}, 8);  // a step that found no gesture leaves the sequence
  // Passed through at once, so nothing can change "qCode" between its entry and the exit that
  // writes it.
  a.addTransition(at("SitMudOut"), at("SitRest"), {});

  timed("LieDown", "Lying");
  timed("Bow", "BowSit");

  // Qi gong: the ball game, then sitting back down and standing up ("qCode" 10, followed above
  // once "sit" is false).
  timed("QgStart", "QgBallSetup", {C::equals("qCode", 999)});
  timed("QgBallSetup", "QgPickUpBall");
  a.addTransition(at("QgPickUpBall"), at("QgBall"), {C::equals("qCode", 3)});
  timed("QgBall", "QgGamePreMetal");
  timed("QgGamePreMetal", "QgNeutral");
  timed("QgNeutral", "QgHold");
  timed("QgHold", "QgNeuGame");
  timed("QgNeuGame", "QgHoldGame");
  a.addTransition(at("QgHoldGame"), at("QgPutBallDown"), {C::less("userHold", 0)});
  a.addTransition(at("QgPutBallDown"), at("QgSitBackDown"), {C::isTrue("sit")});
  timed("QgSitBackDown", "QgStandUp");

  // Yoga: the step sequence picks the pose; after the last pose it starts over.
  timed("YogaStart", "YogaSetup");
  timed("YogaSetup", "YogaNeutral");
  for (auto [code, pose] : kYogaPoses) {
    timed("YogaNeutral", pose, {C::equals("sCode", static_cast<float>(code))});
    timed(pose, code == 6 ? "YogaSetup" : "YogaNeutral");
  }
  timed("YogaNeutral", "YogaSetup", {}, 6);  // a step code with no pose

  // Tai chi: reorganise once, then cycle through the three moves.
  timed("TaiChiStart", "TaiChiReorg", {C::isTrue("reorg")});
  timed("TaiChiStart", "TaiChiNeutral");
  timed("TaiChiReorg", "TaiChiNeutral");
  for (auto [code, move] : kTaiChiMoves) {
    timed("TaiChiNeutral", move, {C::equals("sreCode", static_cast<float>(code))});
    timed(move, "TaiChiNeutral");
  }
}

}  // namespace cr

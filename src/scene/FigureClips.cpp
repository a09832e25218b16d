// The figures' keyframed clips. Each clip is written below as a few key poses; a pose turns bones
// (degrees: first the bend forwards or back about the bone's x axis, then sideways about its z axis,
// then the roll about the bone's own length), places hands and feet where they should be (the arm
// or leg between bends to reach them), and says how the figure rests on the ground. The clips are
// baked from these keys once: smooth curves through the keys sampled twenty times a second, a slow
// breath laid over every still pose, and the hips raised or lowered so that the figure rests on the
// ground (or on the cushion) at every key, and for the standing clips on every sample.
#include "scene/FigureClips.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "scene/FigureBodies.h"
#include "scene/FigureRig.h"

namespace cr {

namespace {

constexpr float kSampleRate = 20.0f;      // baked keys per second while the body moves
constexpr float kStillSampleRate = 5.0f;  // and while it only breathes
constexpr float kBreathSeconds = 5.0f;    // one calm breath
constexpr float kHeldSeconds = 15.0f;     // how long a pose reached once goes on breathing

// ---- pose data ----

struct Turn {
  std::string_view bone;
  Vector3 deg;  // x: bend forwards (-) or back (+); z: sideways; y: roll about the bone
};

// A hand (its wrist) or foot (its ankle) at `at` in the figure's frame, the elbow or knee bending
// towards `bend`, and the forearm or shin rolled by `roll` degrees about its length.
struct Reach {
  std::string_view end;  // "LeftHand", "RightHand", "LeftFoot", "RightFoot"
  Vector3 at;
  Vector3 bend;
  float roll = 0;
  Vector3 aim{};   // when given: where the fingers or toes point
  Vector3 face{};  // and where the palm or sole faces
};

enum class Ground {
  Feet,      // the lowest point of the soles on the ground
  Seat,      // the hips on the cushion
  Contacts,  // the lowest of soles, knees and hands on the ground (kneeling, on all fours)
  Lying,     // the back on the ground
};

struct Pose {
  std::vector<Turn> turns;
  std::vector<Reach> reaches;
  Ground ground = Ground::Feet;
  Vector3 hips{};  // moves the hips from their rest place (y only for the lying pose's height)
};

// Turns and reaches of `b` added to (and replacing those of the same bone in) `a`.
Pose operator+(Pose a, const Pose& b) {
  for (const Turn& t : b.turns) {
    auto it = std::find_if(a.turns.begin(), a.turns.end(), [&](const Turn& u) { return u.bone == t.bone; });
    if (it != a.turns.end())
      *it = t;
    else
      a.turns.push_back(t);
  }
  for (const Reach& r : b.reaches) {
    auto it =
        std::find_if(a.reaches.begin(), a.reaches.end(), [&](const Reach& u) { return u.end == r.end; });
    if (it != a.reaches.end())
      *it = r;
    else
      a.reaches.push_back(r);
  }
  return a;
}

Pose with(Pose p, Ground g, Vector3 hips = {}) {
  p.ground = g;
  p.hips = hips;
  return p;
}

std::string_view otherSide(std::string_view bone) {
  for (std::string_view name : kFigureBones) {
    if (bone.starts_with("Left") && name.starts_with("Right") && name.substr(5) == bone.substr(4))
      return name;
    if (bone.starts_with("Right") && name.starts_with("Left") && name.substr(4) == bone.substr(5))
      return name;
  }
  return bone;
}

// The same pose with left and right swapped.
Pose mirrored(const Pose& p) {
  Pose m = p;
  for (Turn& t : m.turns) t = {otherSide(t.bone), {t.deg.x, -t.deg.y, -t.deg.z}};
  for (Reach& r : m.reaches) {
    const std::string_view end = r.end.starts_with("Left") ? (r.end == "LeftHand" ? "RightHand" : "RightFoot")
                                                           : (r.end == "RightHand" ? "LeftHand" : "LeftFoot");
    r = {end,     {-r.at.x, r.at.y, r.at.z},    {-r.bend.x, r.bend.y, r.bend.z},
         -r.roll, {-r.aim.x, r.aim.y, r.aim.z}, {-r.face.x, r.face.y, r.face.z}};
  }
  m.hips.x = -m.hips.x;
  return m;
}

// ---- the body's postures ----

const Pose kArmsDown{{{"LeftArm", {0, 0, -7}},
                      {"RightArm", {0, 0, 7}},
                      {"LeftForeArm", {-10, 0, 0}},
                      {"RightForeArm", {-10, 0, 0}},
                      {"LeftHand", {0, 0, 4}},
                      {"RightHand", {0, 0, -4}}}};
const Pose kStand = kArmsDown;

// Cross-legged on the cushion: each foot tucked under the other knee, the spine tall.
const Pose kSeated{
    {{"Spine", {-3, 0, 0}}, {"Spine1", {2, 0, 0}}, {"Head", {6, 0, 0}}},
    {{"LeftFoot", {0.16f, 0.085f, 0.14f}, {-1, -0.12f, 0.7f}, 0, {0.75f, -0.1f, 0.45f}, {-0.3f, 0.5f, -0.8f}},
     {"RightFoot", {-0.15f, 0.17f, 0.38f}, {1, -0.12f, 0.7f}, 0, {-0.8f, -0.1f, 0.4f}, {0.3f, 0.5f, -0.8f}}},
    Ground::Seat};

// Both hands placed, given for the left one (the right one mirrors it): the wrist at `at`, the elbow
// bending towards `bend`, the fingers pointing along `aim` and the palm facing `face`.
Pose hands(Vector3 at, Vector3 bend, Vector3 aim, Vector3 face) {
  const Reach left{"LeftHand", at, bend, 0, aim, face};
  Pose p{{}, {left}};
  p.reaches.push_back(mirrored(Pose{{}, {left}}).reaches[0]);
  return p;
}
// The seated hands: resting on the knees, then one gesture for each centre from the root up.
const Pose kHandsOnKnees =
    hands({-0.29f, 0.29f, 0.27f}, {-1, -0.3f, -0.6f}, {0.05f, -0.3f, 1}, {0.2f, -1, 0.1f});
const std::array<Pose, 8> kMudras{
    hands({-0.28f, 0.29f, 0.28f}, {-1, -0.3f, -0.6f}, {0.05f, -0.3f, 1},
          {0.3f, -1, 0.1f}),  // 1 root: palms on the knees
    hands({-0.11f, 0.32f, 0.20f}, {-1, -0.7f, -0.2f}, {0.4f, -0.1f, 0.9f},
          {0.1f, 1, 0}),  // 2 sacral: hands in the lap, the fingertips meeting
    hands({-0.09f, 0.52f, 0.24f}, {-1, -0.5f, -0.4f}, {0.3f, 0.1f, 1}, {0.7f, -0.4f, 0}),  // 3 solar plexus
    hands({-0.045f, 0.60f, 0.22f}, {-1, -0.6f, 0}, {0, 1, 0.2f}, {1, 0, 0}),     // 4 heart: palms together
    // The throat and the brow are held before the chest, the fingers pointing up and out: the
    // hands never rise before the face.
    hands({-0.045f, 0.62f, 0.29f}, {-1, -0.5f, 0}, {0, 0.7f, 1}, {1, 0, 0}),  // 5 throat
    hands({-0.045f, 0.66f, 0.30f}, {-1, -0.4f, 0}, {0, 1, 0.5f}, {1, 0, 0}),  // 6 brow
    hands({-0.07f, 1.28f, 0.06f}, {-1, 0.2f, 0}, {0, 1, 0}, {1, 0, 0}),  // 7 crown: raised above the head
    hands({-0.28f, 0.29f, 0.28f}, {-1, -0.3f, -0.6f}, {0.05f, -0.3f, 1},
          {0.2f, 1, -0.2f}),  // 8 palms open to the sky
};

const Pose kPrayer = hands({-0.045f, 1.17f, 0.22f}, {-1, -0.6f, 0}, {0, 1, 0.2f}, {1, 0, 0});

// Standing, hands and feet for the moves.
const Pose kReady = kStand + Pose{{{"LeftUpLeg", {-8, 0, -3}},
                                   {"RightUpLeg", {-8, 0, 3}},
                                   {"LeftLeg", {14, 0, 0}},
                                   {"RightLeg", {14, 0, 0}},
                                   {"LeftFoot", {-6, 0, 0}},
                                   {"RightFoot", {-6, 0, 0}}}};
// Raised forwards and up, not out to the sides, so a figure beside another never reaches across.
const Pose kArmsOverhead{{{"LeftShoulder", {0, 0, -12}},
                          {"RightShoulder", {0, 0, 12}},
                          {"LeftArm", {-172, 0, -2}},
                          {"RightArm", {-172, 0, 2}},
                          {"LeftForeArm", {-8, 0, 0}},
                          {"RightForeArm", {-8, 0, 0}}}};

// On the way up the arms rise forwards, a shoulder's width apart, so the hands pass below the face.
const Pose kArmsForward{{{"LeftArm", {-90, 0, -4}},
                         {"RightArm", {-90, 0, 4}},
                         {"LeftForeArm", {-10, 0, 0}},
                         {"RightForeArm", {-10, 0, 0}}}};
// Tree: standing on the left leg, the right sole against the inside of the left thigh, toes down
// and knee out, the palms joined high above the head.
const Pose kTreeL =
    kStand + kArmsOverhead +
    Pose{{{"LeftUpLeg", {0, 0, 2}}},
         {{"RightFoot", {0.06f, 0.62f, 0.03f}, {1, 0, 0.35f}, 0, {0, -1, 0.25f}, {-1, 0, 0}}}} +
    hands({-0.045f, 1.93f, 0.06f}, {-1, 0, 0.2f}, {0, 1, 0}, {1, 0, 0});
// Warrior: the left leg bent forward, the right long behind, the arms raised high and the gaze
// ahead. The stance stays narrow and the arms overhead: a figure beside it has room.
const Pose kWarriorL = kArmsOverhead + Pose{{{"Hips", {0, -30, 0}},
                                             {"Spine", {-4, 12, 0}},
                                             {"Spine1", {0, 10, 0}},
                                             {"Head", {6, 8, 0}},
                                             {"LeftFoot", {-10, -20, 0}},
                                             {"RightFoot", {-25, 40, 0}}},
                                            {{"LeftFoot", {-0.16f, 0.08f, 0.48f}, {-0.2f, 0.3f, 1}},
                                             {"RightFoot", {0.12f, 0.08f, -0.54f}, {0.1f, 0, 1}}},
                                            Ground::Feet,
                                            {0, -0.20f, 0}};
// On hands and knees, the back flat; cat rounds it, cow lets it sink.
const Pose kAllFoursAsKeyed{{{"Hips", {90, 0, 0}},
                             {"LeftUpLeg", {-90, 0, -3}},
                             {"RightUpLeg", {-90, 0, 3}},
                             {"LeftLeg", {88, 0, 0}},
                             {"RightLeg", {88, 0, 0}},
                             {"LeftFoot", {30, 0, 0}},
                             {"RightFoot", {30, 0, 0}},
                             {"Head", {-15, 0, 0}}},
                            {},
                            Ground::Contacts,
                            {0, -0.33f, 0}};
// The palms flat under the shoulders, the fingers forward; the elbows soften as far as the
// shoulders' height lets them (most in cat, when the chest sinks). The hands are reached
// from where the hips are keyed, and the hips then rest where the posture's carriage puts them:
// `lift` is how far that is above, so the palms come to lie on the floor.
Pose palmsDown(float lift) {
  return hands({-0.15f, 0.045f - lift, 0.50f}, {-0.4f, 0, -1}, {0, -0.1f, 1}, {0, -1, 0});
}
// The shoulder blades settle towards the floor, away from the ears (as far as lets the hands pass a
// figure beside on the way down), and the head rests in line with the spine, the gaze down and a
// little ahead.
const Pose kShouldersDown{{{"LeftShoulder", {0, 28, 0}}, {"RightShoulder", {0, -28, 0}}, {"Head", {-6, 0, 0}}}};
const Pose kAllFours = kAllFoursAsKeyed + kShouldersDown + palmsDown(0.011f);
const Pose kCat =
    kAllFours + palmsDown(0.018f) +
    Pose{{{"Spine", {14, 0, 0}}, {"Spine1", {14, 0, 0}}, {"Spine2", {6, 0, 0}}, {"Head", {6, 0, 0}}}};
const Pose kCow =
    kAllFours + palmsDown(-0.110f) +
    Pose{{{"Spine", {-12, 0, 0}}, {"Spine1", {-12, 0, 0}}, {"Spine2", {-6, 0, 0}}, {"Head", {-20, 0, 0}}}};
// Downward dog: hips high, legs and arms long, heels reaching down.
const Pose kDownDog{{{"Hips", {115, 0, 0}},
                     {"LeftUpLeg", {-92, 0, -2}},
                     {"RightUpLeg", {-92, 0, 2}},
                     {"LeftLeg", {5, 0, 0}},
                     {"RightLeg", {5, 0, 0}},
                     {"LeftFoot", {-30, 0, 0}},
                     {"RightFoot", {-30, 0, 0}},
                     {"Spine", {-5, 0, 0}},
                     {"Head", {-5, 0, 0}}},
                    {{"LeftHand", {-0.17f, 0.06f, 0.88f}, {0, 0.3f, -1}, 0, {0, -0.1f, 1}, {0, -1, 0}},
                     {"RightHand", {0.17f, 0.06f, 0.88f}, {0, 0.3f, -1}, 0, {0, -0.1f, 1}, {0, -1, 0}}},
                    Ground::Contacts,
                    {0, -0.15f, 0.25f}};
// A deep squat on the way down to the floor or up from it.
const Pose kSquat{{{"Hips", {30, 0, 0}},
                   {"LeftUpLeg", {-75, 0, -12}},
                   {"RightUpLeg", {-75, 0, 12}},
                   {"LeftLeg", {115, 0, 0}},
                   {"RightLeg", {115, 0, 0}},
                   {"LeftFoot", {-35, 0, 0}},
                   {"RightFoot", {-35, 0, 0}},
                   {"Spine", {10, 0, 0}},
                   {"LeftArm", {-40, 0, -10}},
                   {"RightArm", {-40, 0, 10}},
                   {"LeftForeArm", {-30, 0, 0}},
                   {"RightForeArm", {-30, 0, 0}}},
                  {},
                  Ground::Feet};
// Kneeling upright with the hands on the thighs (between the floor and standing).
const Pose kKneel{{{"LeftUpLeg", {-5, 0, -3}},
                   {"RightUpLeg", {-70, 0, 3}},
                   {"LeftLeg", {95, 0, 0}},
                   {"RightLeg", {70, 0, 0}},
                   {"LeftFoot", {40, 0, 0}},
                   {"RightFoot", {0, 0, 0}},
                   {"Spine", {12, 0, 0}},
                   {"LeftArm", {-25, 0, -8}},
                   {"RightArm", {-30, 0, 8}},
                   {"LeftForeArm", {-40, 0, 0}},
                   {"RightForeArm", {-40, 0, 0}}},
                  {},
                  Ground::Contacts};
// Lying on the back across the view, the head towards +x, the knees raised and the feet resting
// flat (the constructive rest), arms a little out, palms down. The whole figure lies to the +x side
// of its place, so a figure sitting or standing on the -x side has room.
constexpr float kLyingHipsX = 0.45f;
const Pose kLying{
    {{"Hips", {-90, 0, -90}}, {"LeftArm", {0, 0, -14}}, {"RightArm", {0, 0, 14}}, {"Head", {12, 0, 0}}},
    {{"LeftFoot", {kLyingHipsX - 0.44f, 0.075f, -0.11f}, {0, 1, 0}, 0, {-1, 0, 0}, {0, -1, 0}},
     {"RightFoot", {kLyingHipsX - 0.44f, 0.075f, 0.11f}, {0, 1, 0}, 0, {-1, 0, 0}, {0, -1, 0}}},
    Ground::Lying,
    {kLyingHipsX, 0.11f, 0}};

// Seated with the soles together close before the hips, the knees out (on the way to lying).
const Pose kSolesTogether{{},
                          {{"LeftFoot", {kLyingHipsX - 0.05f, 0.07f, 0.24f}, {-1, 0.3f, 0.3f}, 0, {0.1f, -0.3f, 1}, {1, 0, 0}},
                           {"RightFoot", {kLyingHipsX + 0.05f, 0.07f, 0.24f}, {1, 0.3f, 0.3f}, 0, {-0.1f, -0.3f, 1}, {-1, 0, 0}}}};

// Seated with the knees up and the feet flat before the hips (the hips `x` aside), the hands on
// the raised knees.
Pose kneesUp(float x, float ahead = 0.44f) {
  return Pose{{},
              {{"LeftFoot", {x - 0.14f, 0.075f, ahead}, {-0.3f, 1, 0.4f}},
               {"RightFoot", {x + 0.14f, 0.075f, ahead}, {0.3f, 1, 0.4f}},
               {"LeftHand", {x - 0.15f, 0.46f, 0.36f}, {-1, -0.3f, -0.6f}, 0, {0.2f, -0.3f, 1}, {0.3f, -1, 0}},
               {"RightHand", {x + 0.15f, 0.46f, 0.36f}, {1, -0.3f, -0.6f}, 0, {-0.2f, -0.3f, 1}, {-0.3f, -1, 0}}}};
}

// Tai chi: knees soft, arms carry the chi.
const Pose kTaiChiStance = kReady + Pose{{{"LeftUpLeg", {-14, 0, -6}},
                                          {"RightUpLeg", {-14, 0, 6}},
                                          {"LeftLeg", {26, 0, 0}},
                                          {"RightLeg", {26, 0, 0}},
                                          {"LeftFoot", {-12, 0, 6}},
                                          {"RightFoot", {-12, 0, -6}}}};
const Pose kChiLow =
    kTaiChiStance + hands({-0.22f, 0.86f, 0.20f}, {-0.5f, -1, -0.4f}, {0.3f, -0.3f, 1}, {0, -1, 0});
// Up, back, down and front on one side: the turn of the waist and the hands' circle.
Pose chiSide(float turn, Vector3 leftHand, Vector3 rightHand) {
  Pose p = kTaiChiStance + Pose{{{"Spine", {0, turn * 0.45f, 0}},
                                 {"Spine1", {0, turn * 0.35f, 0}},
                                 {"Head", {0, turn * 0.3f, 0}}}};
  // The elbows hang rather than flare, so the arms stay within the figure's own space.
  p.reaches = {{"LeftHand", leftHand, {-0.45f, -1, -0.35f}, 0, {0.3f, 0.2f, 1}, {0.4f, -0.6f, 0}},
               {"RightHand", rightHand, {0.45f, -1, -0.35f}, 0, {-0.3f, 0.2f, 1}, {-0.4f, -0.6f, 0}}};
  return p;
}

// Qi gong: holding an imagined ball of energy.
// The hands cup the ball from its sides.
const Pose kBallLow =
    kReady + hands({-0.14f, 0.86f, 0.28f}, {-1, -0.4f, -0.2f}, {0.3f, 0.1f, 1}, {1, 0.2f, 0});
const Pose kBallChest = kReady + hands({-0.14f, 1.16f, 0.30f}, {-1, -0.5f, 0}, {0.3f, 0.3f, 1}, {1, 0, 0});
const Pose kBallForward = kReady + hands({-0.13f, 1.24f, 0.48f}, {-1, -0.4f, 0}, {0.3f, 0.2f, 1}, {1, 0, 0});
const Pose kCrouchBall = kSquat + hands({-0.14f, 0.24f, 0.45f}, {-1, 0, -0.2f}, {0.3f, -0.2f, 1}, {1, 0, 0});

// Walking in place: one stride pair, the lifted knee rising in front; walking backwards reaches back.
Pose stepPose(float lift, float back, float swing) {
  const float hip = -48 * lift + 22 * back, knee = 82 * lift + 55 * back;
  Pose p = kStand + Pose{{{"LeftUpLeg", {hip, 0, -2}},
                          {"LeftLeg", {knee, 0, 0}},
                          {"LeftFoot", {18 * lift + 25 * back, 0, 0}},
                          {"RightUpLeg", {2, 0, 2}},
                          {"RightLeg", {4, 0, 0}},
                          {"LeftArm", {18 * swing, 0, -7}},
                          {"RightArm", {-18 * swing, 0, 7}},
                          {"LeftForeArm", {-12 - 8 * std::fabs(swing), 0, 0}},
                          {"RightForeArm", {-12 - 8 * std::fabs(swing), 0, 0}},
                          {"Spine1", {0, 4 * swing, 0}}}};
  return p;
}

// ---- the carriage as first keyed ----
// The camera follows the centres of the body, which lie on the hips, the spine and the head, and
// what it does shows in the program's trace. The poses below are the first keying of the clips
// whose hands and feet have since been placed better; they still give those clips their carriage
// (where the hips rest, how the body turns), so the centres move exactly as they did.
namespace kCarriage {
const Pose seated = Pose{{{"Spine", {-3, 0, 0}}, {"Spine1", {2, 0, 0}}, {"Head", {6, 0, 0}}},
                         {{"LeftFoot", {0.16f, 0.10f, 0.20f}, {-1, -0.12f, 0.7f}, 0, {0.75f, -0.1f, 0.45f},
                           {-0.3f, 0.5f, -0.8f}},
                          {"RightFoot", {-0.15f, 0.12f, 0.31f}, {1, -0.12f, 0.7f}, 0, {-0.8f, -0.1f, 0.4f},
                           {0.3f, 0.5f, -0.8f}}},
                         Ground::Seat} +
                    hands({-0.29f, 0.23f, 0.27f}, {-1, -0.3f, -0.6f}, {0.1f, -0.7f, 0.7f}, {0.2f, -1, 0.1f});
const Pose tree = kStand + Pose{{{"LeftUpLeg", {0, 0, 2}}, {"RightFoot", {40, 0, 10}}},
                                {{"RightFoot", {-0.06f, 0.56f, 0.02f}, {1, 0, 0.35f}}}};
const Pose allFours = [] {
  Pose p = kAllFoursAsKeyed;
  p.reaches = {{"LeftHand", {-0.16f, 0.08f, 0.62f}, {0, 0, -1}, 0},
               {"RightHand", {0.16f, 0.08f, 0.62f}, {0, 0, -1}, 0}};
  return p;
}();
const Pose cat = allFours + Pose{{{"Spine", {14, 0, 0}}, {"Spine1", {14, 0, 0}}, {"Spine2", {6, 0, 0}}, {"Head", {10, 0, 0}}}};
const Pose cow = allFours + Pose{{{"Spine", {-12, 0, 0}}, {"Spine1", {-12, 0, 0}}, {"Spine2", {-6, 0, 0}}, {"Head", {-35, 0, 0}}}};
const Pose downDog = [] {
  Pose p = kDownDog;
  p.reaches = {{"LeftHand", {-0.17f, 0.08f, 0.88f}, {0, 0.3f, -1}, 0},
               {"RightHand", {0.17f, 0.08f, 0.88f}, {0, 0.3f, -1}, 0}};
  return p;
}();
}  // namespace kCarriage

// ---- clips ----

struct Key {
  float time;
  Pose pose;
};

struct ClipDef {
  std::string_view name;
  bool loop;
  std::vector<Key> keys;
  float breath = 1;    // depth of the breath laid over the pose
  bool plant = false;  // keep the feet on the ground on every sample, not only at the keys
  float hold = 0;      // a clip played once breathes on in its last pose for this long
  // When given: the keys the body's carriage (the hips' place and turn, the spine's turns) is
  // baked from, the same length as `keys`; the limbs follow `keys`. See kCarriage below.
  std::vector<Key> carriage = {};
  bool carriageLegs = false;  // the legs too follow the carriage's keys (a stance that moves the hips)
};

std::vector<Key> still(const Pose& p, float seconds = 2 * kBreathSeconds) { return {{0, p}, {seconds, p}}; }
std::vector<Key> towards(const Pose& from, const Pose& to, float seconds) {
  return {{0, from}, {seconds, to}};
}

// From the standing prayer to a pose with the arms overhead: the arms rise forwards first, then
// overhead, and only then does the body turn or stand on one leg. Three seconds, as every clip
// whose state ends with it keeps its length.
std::vector<Key> raised(const Pose& to) {
  return {{0, kStand + kPrayer}, {1.0f, kStand + kArmsForward}, {1.9f, kStand + kArmsOverhead}, {3.0f, to}};
}

std::vector<ClipDef> clipDefs() {
  const Pose sit = kSeated + kHandsOnKnees;
  std::vector<ClipDef> c{
      {"stand", true, still(kStand), 1, true},
      {"sit", true, still(sit), 1},
      {"sitMudra", false, towards(sit, kSeated + kMudras[3], 1.6f), 1, false, kHeldSeconds},
      {"sitMudraHold", true, still(kSeated + kMudras[3]), 1},
      // Down onto the cushion with the feet before it and the palms together before the chest; the
      // left leg folds in, then the right over it, and the hands come to rest on the knees.
      {"sitDown",
       false,
       {{0, kStand},
        {1.0f, with(kSquat, Ground::Feet)},
        {1.5f, kSeated + kneesUp(0) + kMudras[3]},
        {1.95f, kSeated + kMudras[3] + Pose{{}, {{"RightFoot", {0.12f, 0.10f, 0.48f}, {0.3f, 1, 0.4f}}}}},
        {2.4f, sit}},
       0,
       false,
       0,
       {{0, kStand}, {1.2f, with(kSquat, Ground::Feet)}, {2.4f, kCarriage::seated}}},
      // A breath on the cushion before rising: the seat props follow the hips until the figure is
      // no longer seated, and stay on the ground meanwhile.
      {"standUp", false, {{0, sit}, {0.8f, sit}, {2.2f, kKneel}, {3.4f, kSquat}, {4.6f, kStand}}, 0},
      {"bow",
       true,
       {{0, kStand + kPrayer},
        {1.5f,
         kStand + kPrayer + Pose{{{"Spine", {18, 0, 0}}, {"Spine1", {12, 0, 0}}, {"Head", {15, 0, 0}}}}},
        {3.0f, kStand + kPrayer},
        {3.0f + kBreathSeconds, kStand + kPrayer}},
       1,
       true},
      {"walk",
       true,
       {{0, stepPose(0, 0, 0)},
        {0.36f, stepPose(1, 0, 1)},
        {0.72f, stepPose(0, 0, 0)},
        {1.08f, mirrored(stepPose(1, 0, 1))},
        {1.44f, stepPose(0, 0, 0)}},
       0,
       true},
      {"walkBack",
       true,
       {{0, stepPose(0, 0, 0)},
        {0.45f, stepPose(0.15f, 1, -1)},
        {0.9f, stepPose(0, 0, 0)},
        {1.35f, mirrored(stepPose(0.15f, 1, -1))},
        {1.8f, stepPose(0, 0, 0)}},
       0,
       true},
      {"pray", true, still(kStand + kPrayer), 1, true},
      {"lieDown",
       false,
       {{0, kStand},
        {1.2f, with(kSquat, Ground::Feet, {0.5f * kLyingHipsX, 0, 0})},
        // Seated with the soles together before the hips (the legs never cross), then back.
        {2.4f, with(kSeated + kHandsOnKnees + kSolesTogether, Ground::Contacts, {kLyingHipsX, 0, 0})},
        {4.0f, kLying}},
       0,
       false,
       kHeldSeconds,
       {{0, kStand},
        {1.2f, with(kSquat, Ground::Feet, {0.5f * kLyingHipsX, 0, 0})},
        {2.4f, with(kCarriage::seated, Ground::Contacts, {kLyingHipsX, 0, 0})},
        {4.0f, kLying}}},
      {"lie", true, still(kLying), 1.3f},
      {"yogaReady", true, still(kStand + kPrayer), 1, true},
      {"yogaTreeL", false, raised(kTreeL), 1, true, kHeldSeconds,
       towards(kStand + kPrayer, kCarriage::tree, 3)},
      {"yogaTreeR", false, raised(mirrored(kTreeL)), 1, true, kHeldSeconds,
       towards(kStand + kPrayer, mirrored(kCarriage::tree), 3)},
      {"yogaWarriorL", false, raised(kWarriorL), 1, true, kHeldSeconds, towards(kStand + kPrayer, kWarriorL, 3),
       true},
      {"yogaWarriorR", false, raised(mirrored(kWarriorL)), 1, true, kHeldSeconds,
       towards(kStand + kPrayer, mirrored(kWarriorL), 3), true},
      {"yogaHandsKnees",
       false,
       {{0, kStand + kPrayer}, {1.4f, kSquat}, {3.0f, kAllFours}},
       1,
       false,
       kHeldSeconds,
       {{0, kStand + kPrayer}, {1.4f, kSquat}, {3.0f, kCarriage::allFours}}},
      {"yogaCat", false, towards(kAllFours, kCat, 2.5f), 1, false, kHeldSeconds,
       towards(kCarriage::allFours, kCarriage::cat, 2.5f)},
      {"yogaCow", false, towards(kCat, kCow, 2.5f), 1, false, kHeldSeconds,
       towards(kCarriage::cat, kCarriage::cow, 2.5f)},
      {"yogaDownDog", false, towards(kCow, kDownDog, 3), 1, false, kHeldSeconds,
       towards(kCarriage::cow, kCarriage::downDog, 3)},
      {"yogaStandUp",
       false,
       {{0, kDownDog}, {1.6f, kSquat}, {3.2f, kStand + kPrayer}},
       1,
       false,
       kHeldSeconds,
       {{0, kCarriage::downDog}, {1.6f, kSquat}, {3.2f, kStand + kPrayer}}},
      {"taiChiReady", true, still(kChiLow), 1, true},
      {"taiChiChiR",
       false,
       {{0, kChiLow},
        {1.5f, chiSide(0, {-0.18f, 1.45f, 0.34f}, {0.18f, 1.45f, 0.34f})},
        {3.0f, chiSide(40, {-0.05f, 1.30f, 0.17f}, {0.30f, 1.30f, -0.05f})},
        {4.5f, chiSide(40, {-0.05f, 0.95f, 0.23f}, {0.30f, 0.95f, 0.05f})},
        {6.0f, chiSide(15, {-0.10f, 1.10f, 0.48f}, {0.16f, 1.10f, 0.45f})},
        {7.5f, kChiLow}},
       0,
       true},
      {"taiChiClose", false, towards(kChiLow, kStand, 2), 1, true, kHeldSeconds},
      {"qgReady", true, still(kBallLow), 1, true},
      {"qgBallSetup", false, towards(kStand, kBallLow, 1.5f), 1, true, kHeldSeconds},
      {"qgPickUpBall", false, towards(kBallLow, kCrouchBall, 1.2f), 1, true, kHeldSeconds},
      {"qgBall", false, towards(kCrouchBall, kBallLow, 1.5f), 1, true, kHeldSeconds},
      {"qgBallRaise", false, towards(kBallLow, kBallChest, 1.5f), 1, true, kHeldSeconds},
      {"qgBallNeutral", true, still(kBallChest), 1, true},
      {"qgBallHold", false, towards(kBallChest, kBallForward, 1.5f), 1, true, kHeldSeconds},
      {"qgPutBallDown", false, towards(kBallForward, kCrouchBall, 1.2f), 1, true, kHeldSeconds},
  };
  // Tai chi's left move is the right one mirrored.
  for (const ClipDef& s : std::vector<ClipDef>(c))
    if (s.name == "taiChiChiR") {
      ClipDef m = s;
      m.name = "taiChiChiL";
      for (Key& k : m.keys) k.pose = mirrored(k.pose);
      c.push_back(m);
    }
  // One clip for each of the eight gestures, reached from the resting hands, and held.
  static const std::array<std::string, 8> reachNames{"sitMudra1", "sitMudra2", "sitMudra3", "sitMudra4",
                                                     "sitMudra5", "sitMudra6", "sitMudra7", "sitMudra8"};
  static const std::array<std::string, 8> holdNames{"sitMudraHold1", "sitMudraHold2", "sitMudraHold3",
                                                    "sitMudraHold4", "sitMudraHold5", "sitMudraHold6",
                                                    "sitMudraHold7", "sitMudraHold8"};
  for (int i = 0; i < 8; ++i) {
    std::vector<Key> keys = towards(sit, kSeated + kMudras[i], 1.6f);
    // To join above the head the hands rise apart, beside the face rather than before it.
    if (i == 6)
      keys.insert(keys.begin() + 1,
                  Key{0.8f, kSeated + hands({-0.15f, 0.92f, 0.36f}, {-1, -0.3f, 0}, {0, 1, 0.3f}, {1, 0, 0})});
    c.push_back({reachNames[i], false, keys, 1, false, kHeldSeconds});
    c.push_back({holdNames[i], true, still(kSeated + kMudras[i]), 1});
  }
  return c;
}

// ---- posing a scratch rig ----

Quaternion turnRotation(Vector3 d) {
  return Quaternion::angleAxis(d.x, {1, 0, 0}) * Quaternion::angleAxis(d.z, {0, 0, 1}) *
         Quaternion::angleAxis(d.y, {0, 1, 0});
}

// The shortest turn taking direction a onto direction b.
Quaternion fromTo(Vector3 a, Vector3 b) {
  a = a.normalized();
  b = b.normalized();
  const float d = Vector3::dot(a, b);
  if (d < -0.9999f) {
    Vector3 axis = Vector3::cross(a, {1, 0, 0});
    if (axis.length() < 1e-3f) axis = Vector3::cross(a, {0, 1, 0});
    return Quaternion::angleAxis(180, axis);
  }
  const Vector3 c = Vector3::cross(a, b);
  return Quaternion{c.x, c.y, c.z, 1 + d}.normalized();
}

// A figure's rig of its own, posed key by key to read where things come to lie.
class PoseRig {
 public:
  PoseRig() {
    figure_ = buildFigureRig(platform_, "clipRig");
    for (std::string_view name : kFigureBones) {
      Node n = find(figure_, name);
      bones_.push_back({name, n, n.localPosition()});
    }
    soles_ = solePoints(figure_);
    ground_ = restGroundHeight(figure_);
  }

  Node bone(std::string_view name) const {
    for (const auto& b : bones_)
      if (b.name == name) return b.node;
    return {};
  }
  Vector3 restLocal(std::string_view name) const {
    for (const auto& b : bones_)
      if (b.name == name) return b.rest;
    return {};
  }

  // Sets the rig to the pose: turns, then reaches, then the hips' height for its ground.
  void apply(const Pose& p) {
    for (const auto& b : bones_) {
      b.node.setLocalRotation({});
      b.node.setLocalPosition(b.rest);
    }
    // The hips first go roughly where they will rest, so hands and feet reach from there.
    Node hips = bone("Hips");
    hips.setLocalPosition(restLocal("Hips") + p.hips);
    if (p.ground == Ground::Seat || p.ground == Ground::Lying) settle(p);
    for (const Turn& t : p.turns) bone(t.bone).setLocalRotation(turnRotation(t.deg));
    for (const Reach& r : p.reaches) reach(r);
    settle(p);
  }

  // Moves the hips up or down so the figure rests as its pose says.
  void settle(const Pose& p) {
    Node hips = bone("Hips");
    Vector3 at = hips.localPosition();
    switch (p.ground) {
      case Ground::Seat:
        at.y = ground_ + SeatGeometry::matHeight + SeatGeometry::cushionHeight + SeatGeometry::hipsAboveSeat;
        break;
      case Ground::Lying:
        at.y = ground_ + p.hips.y;
        break;
      case Ground::Feet:
      case Ground::Contacts:
        at.y += ground_ - lowest(p.ground == Ground::Contacts);
        break;
    }
    hips.setLocalPosition(at);
  }

  // The lowest point that rests on the ground: the soles, and for kneeling the knees and hands.
  float lowest(bool contacts) const {
    float low = 1e9f;
    for (const SolePoint& s : soles_)
      low = std::min(low, (s.bone.position() + s.bone.rotation() * s.offset).y);
    if (contacts) {
      for (std::string_view knee : {"LeftLeg", "RightLeg"}) {
        Node k = bone(knee);
        low = std::min(low, (k.position() + k.rotation() * Vector3{0, 0, 0.055f}).y);
      }
      for (std::string_view hand : {"LeftHandEnd", "RightHandEnd"})
        low = std::min(low, bone(hand).position().y - 0.012f);
    }
    return low;
  }

 private:
  struct BoneRef {
    std::string_view name;
    Node node;
    Vector3 rest;
  };

  static Node find(Node n, std::string_view name) {
    for (int i = 0; i < n.childCount(); ++i) {
      Node c = n.child(i);
      if (c.name() == name) return c;
      if (Node d = find(c, name)) return d;
    }
    return {};
  }

  // Two-bone reach: the upper bone turns so the middle joint bends towards `bend`, the lower bone
  // points at the target, then rolls.
  void reach(const Reach& r) {
    const bool arm = r.end.ends_with("Hand");
    const bool left = r.end.starts_with("Left");
    Node upper = bone(arm ? (left ? "LeftArm" : "RightArm") : (left ? "LeftUpLeg" : "RightUpLeg"));
    Node mid = bone(arm ? (left ? "LeftForeArm" : "RightForeArm") : (left ? "LeftLeg" : "RightLeg"));
    Node end = bone(r.end);
    const float a = mid.localPosition().length(), b = end.localPosition().length();
    const Vector3 s = upper.position();
    Vector3 toTarget = r.at - s;
    const float d = std::clamp(toTarget.length(), std::fabs(a - b) + 1e-3f, a + b - 1e-3f);
    const Vector3 dir = toTarget.normalized();
    Vector3 pole = r.bend - dir * Vector3::dot(r.bend, dir);
    if (pole.length() < 1e-4f) pole = Vector3::cross(dir, {1, 0, 0});
    pole = pole.normalized();
    const float cosA = std::clamp((a * a + d * d - b * b) / (2 * a * d), -1.0f, 1.0f);
    const Vector3 elbow = s + dir * (a * cosA) + pole * (a * std::sqrt(1 - cosA * cosA));
    const Vector3 target = s + dir * d;

    const Quaternion parentRot = upper.parent().rotation();
    upper.setLocalRotation(fromTo(mid.localPosition(), parentRot.conjugate() * (elbow - s)));
    const Quaternion upperRot = upper.rotation();
    const Vector3 along = end.localPosition();
    Quaternion lower = fromTo(along, upperRot.conjugate() * (target - elbow));
    lower = lower * Quaternion::angleAxis(r.roll, along);
    mid.setLocalRotation(lower);
    if (r.aim.length() > 0) {
      // The hand or foot turned so its fingers or toes point along `aim` and its palm or sole
      // faces `face`; at rest the fingers point down with the palm to the middle, the toes
      // forward with the sole down.
      const Vector3 restAim = arm ? Vector3{0, -1, 0} : Vector3{0, 0, 1};
      const Vector3 restFace = arm ? Vector3{left ? 1.0f : -1.0f, 0, 0} : Vector3{0, -1, 0};
      const Quaternion world = frameTurn(restAim, restFace, r.aim, r.face);
      end.setLocalRotation((mid.rotation().conjugate() * world).normalized());
    }
  }

  // The turn taking the frame (a, b) onto the frame (c, d), each made orthonormal about its first.
  static Quaternion frameTurn(Vector3 a, Vector3 b, Vector3 c, Vector3 d) {
    const Quaternion first = fromTo(a, c);
    const Vector3 b1 = first * b;
    const Vector3 cn = c.normalized();
    Vector3 want = d - cn * Vector3::dot(d, cn), have = b1 - cn * Vector3::dot(b1, cn);
    if (want.length() < 1e-5f || have.length() < 1e-5f) return first;
    want = want.normalized();
    have = have.normalized();
    const float angle = std::atan2(Vector3::dot(Vector3::cross(have, want), cn), Vector3::dot(have, want));
    return Quaternion::angleAxis(angle * kRadToDeg, cn) * first;
  }

  Platform platform_;
  Node figure_;
  std::vector<BoneRef> bones_;
  std::vector<SolePoint> soles_;
  float ground_ = 0;
};

// ---- baking ----

struct Resolved {
  std::vector<Quaternion> rot;  // per bone of kFigureBones
  Vector3 hips;                 // the hips' local position
};

Resolved resolve(PoseRig& rig, const Pose& p) {
  rig.apply(p);
  Resolved r;
  for (std::string_view name : kFigureBones) r.rot.push_back(rig.bone(name).localRotation());
  r.hips = rig.bone("Hips").localPosition();
  return r;
}

Quaternion aligned(Quaternion q, Quaternion ref) {
  const float d = q.x * ref.x + q.y * ref.y + q.z * ref.z + q.w * ref.w;
  return d < 0 ? Quaternion{-q.x, -q.y, -q.z, -q.w} : q;
}

template <class T>
T zero() {
  if constexpr (std::is_same_v<T, Quaternion>)
    return Quaternion{0, 0, 0, 0};
  else
    return T{};
}

// Catmull-Rom through p0..p3 at u in [0, 1] between p1 and p2.
template <class T>
T catmull(T p0, T p1, T p2, T p3, float u, T (*add)(T, T, float)) {
  const float u2 = u * u, u3 = u2 * u;
  const float w0 = -0.5f * u3 + u2 - 0.5f * u, w1 = 1.5f * u3 - 2.5f * u2 + 1;
  const float w2 = -1.5f * u3 + 2 * u2 + 0.5f * u, w3 = 0.5f * u3 - 0.5f * u2;
  T r = add(zero<T>(), p0, w0);
  r = add(r, p1, w1);
  r = add(r, p2, w2);
  return add(r, p3, w3);
}
Quaternion addQ(Quaternion a, Quaternion b, float w) {
  return {a.x + b.x * w, a.y + b.y * w, a.z + b.z * w, a.w + b.w * w};
}
Vector3 addV(Vector3 a, Vector3 b, float w) { return a + b * w; }

// The breath: the chest rises and opens, the shoulders lift a little, the head balances it.
void breathe(std::vector<Quaternion>& rot, float depth, float t) {
  if (depth <= 0) return;
  const float s = 0.5f - 0.5f * std::cos(2 * kPi * t / kBreathSeconds);  // 0 out .. 1 in
  auto turn = [&](std::string_view bone, Vector3 deg) {
    for (size_t i = 0; i < kFigureBones.size(); ++i)
      if (kFigureBones[i] == bone) rot[i] = rot[i] * turnRotation(deg * (s * depth));
  };
  turn("Spine", {-0.8f, 0, 0});
  turn("Spine1", {-1.8f, 0, 0});
  turn("Spine2", {-1.0f, 0, 0});
  turn("Head", {2.2f, 0, 0});
  turn("LeftShoulder", {0, 0, -2.0f});
  turn("RightShoulder", {0, 0, 2.0f});
  turn("LeftArm", {0, 0, 2.0f});
  turn("RightArm", {0, 0, -2.0f});
}

ClipRef bake(PoseRig& rig, const ClipDef& def) {
  std::vector<Resolved> keys;
  std::vector<float> times;
  for (const Key& k : def.keys) {
    keys.push_back(resolve(rig, k.pose));
    times.push_back(k.time);
  }
  const float span = times.back();
  const float length = def.loop ? span : span + def.hold;
  const int n = static_cast<int>(keys.size());
  auto at = [&](int i) -> const Resolved& {
    if (def.loop) {  // the last key is the first again
      const int m = n - 1;
      return keys[((i % m) + m) % m];
    }
    return keys[std::clamp(i, 0, n - 1)];
  };

  auto clip = makeShared<AnimationClip>();
  clip->name = std::string(def.name);
  clip->length = length;
  clip->loop = def.loop;
  for (std::string_view name : kFigureBones) clip->tracks.push_back({std::string(name), {}, {}});
  BoneTrack& hipsTrack = clip->tracks[0];

  // The sample times: densely through the moves, sparsely through a still pose's breathing.
  bool still = true;
  for (const Resolved& k : keys)
    for (size_t b = 0; b < k.rot.size(); ++b) {
      const Quaternion p = k.rot[b], q = keys[0].rot[b];
      if (std::fabs(p.x * q.x + p.y * q.y + p.z * q.z + p.w * q.w) < 0.99999f) still = false;
    }
  std::vector<float> sampleTimes;
  auto addSamples = [&](float from, float to, float rate) {
    const int steps = std::max(1, static_cast<int>(std::ceil((to - from) * rate)));
    for (int i = sampleTimes.empty() ? 0 : 1; i <= steps; ++i)
      sampleTimes.push_back(from + (to - from) * i / steps);
  };
  addSamples(0, span, still ? kStillSampleRate : kSampleRate);
  if (length > span) addSamples(span, length, kStillSampleRate);

  const Pose* groundOf = &def.keys.back().pose;
  for (const float t : sampleTimes) {
    const float tk = std::min(t, span);
    int k = 0;
    while (k + 2 < n && tk >= times[k + 1]) ++k;
    const float seg = times[k + 1] - times[k];
    float u = seg > 0 ? std::clamp((tk - times[k]) / seg, 0.0f, 1.0f) : 1.0f;
    // Moves played once ease in and out of each key; loops flow through them.
    if (!def.loop) u = u * u * (3 - 2 * u);
    std::vector<Quaternion> rot(kFigureBones.size());
    for (size_t b = 0; b < kFigureBones.size(); ++b) {
      const Quaternion q1 = at(k).rot[b];
      const Quaternion q0 = aligned(at(k - 1).rot[b], q1), q2 = aligned(at(k + 1).rot[b], q1),
                       q3 = aligned(at(k + 2).rot[b], q1);
      rot[b] = (def.loop ? catmull(q0, q1, q2, q3, u, addQ) : catmull(q1, q1, q2, q2, u, addQ)).normalized();
    }
    Vector3 hips = def.loop ? catmull(at(k - 1).hips, at(k).hips, at(k + 1).hips, at(k + 2).hips, u, addV)
                            : catmull(at(k).hips, at(k).hips, at(k + 1).hips, at(k + 1).hips, u, addV);
    // Loops breathe in whole breaths so their ends meet; a move played once breathes from the
    // moment it has arrived.
    const float breaths = std::round(span / kBreathSeconds);
    if (def.loop && breaths >= 1)
      breathe(rot, def.breath, t * breaths * kBreathSeconds / span);
    else if (!def.loop && t >= span)
      breathe(rot, def.breath, t - span);

    if (def.plant) {
      // Re-ground this very sample: pose the rig as sampled and lift or lower the hips.
      for (size_t b = 0; b < kFigureBones.size(); ++b) rig.bone(kFigureBones[b]).setLocalRotation(rot[b]);
      rig.bone("Hips").setLocalPosition(hips);
      rig.settle(with(Pose{}, groundOf->ground == Ground::Contacts ? Ground::Contacts : Ground::Feet,
                      {hips.x, 0, hips.z}));
      hips = rig.bone("Hips").localPosition();
    }
    for (size_t b = 0; b < kFigureBones.size(); ++b) clip->tracks[b].rotations.push_back({t, rot[b]});
    hipsTrack.positions.push_back({t, hips});
  }
  // The carriage, when given, from its own keys (sampled at the same times, the clip's length).
  if (!def.carriage.empty()) {
    ClipDef own = def;
    own.keys = def.carriage;
    own.carriage.clear();
    const ClipRef carriage = bake(rig, own);
    for (BoneTrack& tr : clip->tracks) {
      const bool leg = tr.bone.find("Leg") != std::string::npos || tr.bone.find("Foot") != std::string::npos ||
                       tr.bone.find("Toe") != std::string::npos;
      if (tr.bone != "Hips" && tr.bone != "Spine" && tr.bone != "Spine1" && tr.bone != "Spine2" &&
          !(leg && def.carriageLegs))
        continue;
      const auto it = std::find_if(carriage->tracks.begin(), carriage->tracks.end(),
                                   [&](const BoneTrack& c) { return c.bone == tr.bone; });
      if (it == carriage->tracks.end()) {
        for (BoneKey& k : tr.rotations) k.rotation = Quaternion::identity();
        continue;
      }
      if (it->rotations.size() == tr.rotations.size()) tr.rotations = it->rotations;
      if (it->positions.size() == tr.positions.size()) tr.positions = it->positions;
    }
  }
  // Bones a clip never turns keep only their rest pose: drop their tracks.
  std::erase_if(clip->tracks, [](const BoneTrack& tr) {
    if (!tr.positions.empty()) return false;
    for (const BoneKey& k : tr.rotations)
      if (std::fabs(k.rotation.w) < 0.99999f) return false;
    return true;
  });
  return clip;
}

const std::map<std::string, ClipRef, std::less<>>& allClips() {
  static const std::map<std::string, ClipRef, std::less<>> clips = [] {
    std::map<std::string, ClipRef, std::less<>> m;
    PoseRig rig;
    for (const ClipDef& s : clipDefs()) m[std::string(s.name)] = bake(rig, s);
    return m;
  }();
  return clips;
}

}  // namespace

ClipRef figureClip(std::string_view name) {
  const auto& clips = allClips();
  auto it = clips.find(name);
  return it == clips.end() ? nullptr : it->second;
}

}  // namespace cr

#include "scene/FigureBodies.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string_view>

#include "scene/FigureRig.h"

namespace cr {

namespace {

constexpr float kEyeRadius = 0.0125f;      // the eyeballs
constexpr float kBallAboveGround = 0.02f;  // the ball of the foot above the ground at rest
constexpr float kSoleClearance = 0.002f;   // the soles float this much, clear of the ground's surface
constexpr float kKnuckles = 2.52f;  // along the arm (2 the wrist, 3 the hand's length on): the palm's end

// ---------------------------------------------------------------------------------------------
// The skeleton as the bodies see it: the bind pose of the bones they are built around, in the
// figure's frame.

enum Role {
  kHips,
  kSpine,
  kSpine1,
  kSpine2,
  kHead,
  kLUpLeg,
  kLKnee,
  kLFoot,
  kLBall,
  kRUpLeg,
  kRKnee,
  kRFoot,
  kRBall,
  kLShoulder,
  kLArm,
  kLForeArm,
  kLHand,
  kRShoulder,
  kRArm,
  kRForeArm,
  kRHand,
  kLEye,
  kREye,
  kLHandEnd,
  kRHandEnd,
  kLToeEnd,
  kRToeEnd,
  kRoleCount
};

struct Skeleton {
  std::array<Node, kRoleCount> node{};
  std::array<Vector3, kRoleCount> pos{};     // bind position in the figure's frame
  std::array<Quaternion, kRoleCount> rot{};  // bind rotation in the figure's frame
  std::array<int, kRoleCount> bone{};        // index into `bones`, -1 when the rig lacks it
  std::vector<NodeData*> bones;

  bool has(Role r) const { return bone[r] >= 0; }
  Vector3 p(Role r) const { return pos[r]; }
};

Skeleton readSkeleton(Node figure) {
  Skeleton s;
  Node hips = figure.child(0).child(0).child(0);
  Node lUp = hips.child(1), rUp = hips.child(2), spine = hips.child(3);
  Node spine1 = spine.child(0), spine2 = spine1.child(2), head = spine2.child(0);
  s.node[kHips] = hips;
  s.node[kSpine] = spine;
  s.node[kSpine1] = spine1;
  s.node[kSpine2] = spine2;
  s.node[kHead] = head;
  s.node[kLUpLeg] = lUp;
  s.node[kLKnee] = lUp.child(0);
  s.node[kLFoot] = lUp.child(0).child(0);
  s.node[kLBall] = lUp.child(0).child(0).child(0);
  s.node[kRUpLeg] = rUp;
  s.node[kRKnee] = rUp.child(0);
  s.node[kRFoot] = rUp.child(0).child(0);
  s.node[kRBall] = rUp.child(0).child(0).child(0);
  s.node[kLEye] = head.child(1);
  s.node[kREye] = head.child(2);
  const std::pair<Role, std::string_view> named[] = {
      {kLShoulder, "LeftShoulder"},  {kLArm, "LeftArm"},
      {kLForeArm, "LeftForeArm"},    {kLHand, "LeftHand"},
      {kRShoulder, "RightShoulder"}, {kRArm, "RightArm"},
      {kRForeArm, "RightForeArm"},   {kRHand, "RightHand"},
      {kLHandEnd, "LeftHandEnd"},    {kRHandEnd, "RightHandEnd"},
      {kLToeEnd, "LeftToeEnd"},      {kRToeEnd, "RightToeEnd"}};
  for (auto [role, name] : named) s.node[role] = findBelow(hips, name);

  const Quaternion rootInv = figure.rotation().conjugate();
  const Vector3 rootPos = figure.position();
  for (int r = 0; r < kRoleCount; ++r) {
    s.bone[r] = -1;
    if (!s.node[r]) continue;
    s.pos[r] = rootInv * (s.node[r].position() - rootPos);
    s.rot[r] = (rootInv * s.node[r].rotation()).normalized();
    if (r >= kLHandEnd) continue;  // the chains' end points shape the bodies but carry no weight
    s.bone[r] = static_cast<int>(s.bones.size());
    s.bones.push_back(s.node[r].data());
  }
  return s;
}

// ---------------------------------------------------------------------------------------------
// Bone weights: up to eight candidates while a vertex is built, the four strongest kept.

struct Weights {
  std::array<int, 8> bone{};
  std::array<float, 8> w{};
  int n = 0;

  void add(int b, float v) {
    if (b < 0 || !(v > 0)) return;
    for (int i = 0; i < n; ++i)
      if (bone[i] == b) {
        w[i] += v;
        return;
      }
    if (n < 8) {
      bone[n] = b;
      w[n++] = v;
      return;
    }
    int weakest = 0;
    for (int i = 1; i < n; ++i)
      if (w[i] < w[weakest]) weakest = i;
    if (v > w[weakest]) bone[weakest] = b, w[weakest] = v;
  }
  static Weights one(int b) {
    Weights r;
    r.add(b, 1);
    return r;
  }
  // (1 - t) a + t b
  static Weights mix(const Weights& a, const Weights& b, float t) {
    Weights r;
    for (int i = 0; i < a.n; ++i) r.add(a.bone[i], a.w[i] * (1 - t));
    for (int i = 0; i < b.n; ++i) r.add(b.bone[i], b.w[i] * t);
    return r;
  }
};

float smooth01(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

// Weight of a point along a chain of joints: bone k owns the segment from joint k to joint k + 1
// and shares the last `blend[j]` metres either side of joint j with the bone before it.
struct Chain {
  std::vector<Vector3> joints;
  std::vector<int> bones;    // one per segment
  std::vector<float> blend;  // one per joint (the first is unused)

  Weights at(Vector3 p) const {
    // The segment nearest to p, and the distance along the chain from its start.
    float bestD = 1e9f, bestS = 0;
    float s0 = 0;
    std::vector<float> starts;
    for (size_t k = 0; k + 1 < joints.size(); ++k) {
      const Vector3 a = joints[k], b = joints[k + 1];
      const Vector3 ab = b - a;
      const float len2 = std::max(Vector3::dot(ab, ab), 1e-8f);
      const float t = std::clamp(Vector3::dot(p - a, ab) / len2, 0.0f, 1.0f);
      const float d = Vector3::distance(p, a + ab * t);
      if (d < bestD - 1e-6f) bestD = d, bestS = s0 + t * std::sqrt(len2);
      starts.push_back(s0);
      s0 += std::sqrt(len2);
    }
    starts.push_back(s0);
    return alongChain(bestS, starts);
  }

  // Weight at arclength s, with the joints at arclengths `starts`.
  Weights alongChain(float s, const std::vector<float>& starts) const {
    const int segs = static_cast<int>(bones.size());
    int k = 0;
    while (k + 1 < segs && s >= starts[k + 1]) ++k;
    if (k > 0 && s - starts[k] < blend[k]) {
      const float t = smooth01(0.5f + 0.5f * (s - starts[k]) / blend[k]);
      return Weights::mix(Weights::one(bones[k - 1]), Weights::one(bones[k]), t);
    }
    if (k + 1 < segs && starts[k + 1] - s < blend[k + 1]) {
      const float t = smooth01(0.5f - 0.5f * (starts[k + 1] - s) / blend[k + 1]);
      return Weights::mix(Weights::one(bones[k]), Weights::one(bones[k + 1]), t);
    }
    return Weights::one(bones[k]);
  }
};

// ---------------------------------------------------------------------------------------------
// Mesh building.

class MeshBuilder {
 public:
  int vertex(Vector3 p, const Weights& w) {
    pos_.push_back(p);
    wts_.push_back(w);
    return static_cast<int>(pos_.size()) - 1;
  }
  void tri(int a, int b, int c) {
    idx_.push_back(static_cast<unsigned>(a));
    idx_.push_back(static_cast<unsigned>(b));
    idx_.push_back(static_cast<unsigned>(c));
  }
  int size() const { return static_cast<int>(pos_.size()); }
  Vector3& position(int i) { return pos_[i]; }

  // Smooth normals (area weighted) and the four strongest weights of every vertex, normalised.
  MeshData finish(std::string name, const Skeleton* skin) const {
    MeshData m;
    m.name = std::move(name);
    m.positions = pos_;
    m.indices = idx_;
    m.normals.assign(pos_.size(), Vector3{});
    for (size_t i = 0; i + 2 < idx_.size(); i += 3) {
      const Vector3 a = pos_[idx_[i]], b = pos_[idx_[i + 1]], c = pos_[idx_[i + 2]];
      const Vector3 n = Vector3::cross(b - a, c - a);
      for (int k = 0; k < 3; ++k) m.normals[idx_[i + k]] += n;
    }
    for (auto& n : m.normals) n = n.normalized();
    if (skin) {
      for (const Weights& w : wts_) {
        std::array<int, 8> order{0, 1, 2, 3, 4, 5, 6, 7};
        for (int i = 1; i < w.n; ++i)  // strongest first
          for (int j = i; j > 0 && w.w[order[j]] > w.w[order[j - 1]]; --j) std::swap(order[j], order[j - 1]);
        std::array<int, 4> bi{0, 0, 0, 0};
        std::array<float, 4> bw{0, 0, 0, 0};
        float sum = 0;
        for (int i = 0; i < std::min(w.n, 4); ++i) sum += w.w[order[i]];
        if (sum <= 0) {
          bi[0] = 0;
          bw[0] = 1;
        } else {
          for (int i = 0; i < std::min(w.n, 4); ++i) {
            bi[i] = w.bone[order[i]];
            bw[i] = w.w[order[i]] / sum;
          }
        }
        m.boneIndices.push_back(bi);
        m.boneWeights.push_back(bw);
      }
      m.bindPositions.assign(skin->bones.size(), Vector3{});
      m.bindRotations.assign(skin->bones.size(), Quaternion{});
      for (int r = 0; r < kRoleCount; ++r)
        if (skin->bone[r] >= 0) {
          m.bindPositions[skin->bone[r]] = skin->pos[r];
          m.bindRotations[skin->bone[r]] = skin->rot[r];
        }
    }
    return m;
  }

 private:
  std::vector<Vector3> pos_;
  std::vector<Weights> wts_;
  std::vector<unsigned> idx_;
};

// One ring of a loft: a closed cross-section about `centre` in the plane of `side` and `up` (unit,
// perpendicular), its four half-extents, and how square it is (2 an ellipse, higher boxier).
struct Ring {
  Vector3 centre, side, up;
  float right = 0, left = 0, top = 0, bottom = 0;
  float power = 2;
  Weights w;
};

// The frame of a ring whose loft runs along `dir`: `up` is `hint` made perpendicular, and side is
// chosen so that cross(side, up) = dir (the winding rule of the mesh relies on it).
void ringFrame(Vector3 dir, Vector3 hint, Vector3& side, Vector3& up) {
  const Vector3 t = dir.normalized();
  Vector3 u = hint - t * Vector3::dot(hint, t);
  if (u.length() < 1e-5f) u = std::fabs(t.y) < 0.9f ? Vector3{0, 1, 0} : Vector3{0, 0, 1};
  u = (u - t * Vector3::dot(u, t)).normalized();
  up = u;
  side = Vector3::cross(u, t);
}

Vector3 ringPoint(const Ring& r, float theta) {
  const float c = std::cos(theta), s = std::sin(theta);
  const float e = 2.0f / r.power;
  const float x = std::copysign(std::pow(std::fabs(c), e), c) * (c >= 0 ? r.right : r.left);
  const float y = std::copysign(std::pow(std::fabs(s), e), s) * (s >= 0 ? r.top : r.bottom);
  return r.centre + r.side * x + r.up * y;
}

// Extra shaping of a loft: moves a vertex along its outward direction by the returned metres.
using Bump = std::function<float(Vector3 p, Vector3 outward)>;
// Per-vertex weights in place of the ring's.
using Weigh = std::function<Weights(Vector3 p, const Weights& ringWeights)>;

struct Loft {
  std::vector<Ring> rings;
  int segments = 24;
  float startDome = 0, endDome = 0;  // depth of a rounded cap (0: none)
  float startLip = 0, endLip = 0;    // open end turned inwards to this fraction (0: none)
  float roundEdge = 0;               // with it, the domes keep their size and only round the rim by this much
  Bump bump;
  Weigh weigh;
};

Ring scaledRing(const Ring& r, float k, Vector3 offset) {
  Ring o = r;
  o.centre = r.centre + offset;
  o.right *= k, o.left *= k, o.top *= k, o.bottom *= k;
  return o;
}

void addLoft(MeshBuilder& mb, const Loft& l) {
  if (l.rings.size() < 2) return;
  std::vector<Ring> rings;
  const int domeSteps = 4;
  const Vector3 dir0 = (l.rings[1].centre - l.rings[0].centre).normalized();
  const Vector3 dirN = (l.rings.back().centre - l.rings[l.rings.size() - 2].centre).normalized();
  if (l.startLip > 0) rings.push_back(scaledRing(l.rings.front(), l.startLip, dir0 * 0.004f));
  auto capRing = [&](const Ring& r, float a, Vector3 along, float depth) {
    if (l.roundEdge <= 0) return scaledRing(r, std::cos(a), along * (depth * std::sin(a)));
    Ring o = scaledRing(r, 1, along * (depth * std::sin(a)));
    const float in = l.roundEdge * (1 - std::cos(a));
    o.right -= in, o.left -= in, o.top -= in, o.bottom -= in;
    return o;
  };
  if (l.startDome > 0)
    for (int k = domeSteps - 1; k >= 1; --k)
      rings.push_back(
          capRing(l.rings.front(), (static_cast<float>(k) / domeSteps) * kPi * 0.5f, -dir0, l.startDome));
  for (const Ring& r : l.rings) rings.push_back(r);
  if (l.endDome > 0)
    for (int k = 1; k < domeSteps; ++k)
      rings.push_back(
          capRing(l.rings.back(), (static_cast<float>(k) / domeSteps) * kPi * 0.5f, dirN, l.endDome));
  if (l.endLip > 0) rings.push_back(scaledRing(l.rings.back(), l.endLip, dirN * -0.004f));

  const int n = l.segments;
  std::vector<std::vector<int>> ids;
  for (const Ring& r : rings) {
    std::vector<int> row;
    for (int j = 0; j < n; ++j) {
      const float theta = 2 * kPi * static_cast<float>(j) / n;
      Vector3 p = ringPoint(r, theta);
      const Vector3 out = (p - r.centre).normalized();
      if (l.bump) p += out * l.bump(p, out);
      row.push_back(mb.vertex(p, l.weigh ? l.weigh(p, r.w) : r.w));
    }
    ids.push_back(std::move(row));
  }
  for (size_t i = 0; i + 1 < ids.size(); ++i)
    for (int j = 0; j < n; ++j) {
      const int j1 = (j + 1) % n;
      mb.tri(ids[i][j], ids[i][j1], ids[i + 1][j]);
      mb.tri(ids[i][j1], ids[i + 1][j1], ids[i + 1][j]);
    }
  if (l.startDome > 0) {
    const Ring& r = l.rings.front();
    Vector3 p = r.centre - dir0 * l.startDome;
    const int pole = mb.vertex(p, l.weigh ? l.weigh(p, r.w) : r.w);
    for (int j = 0; j < n; ++j) mb.tri(pole, ids[0][(j + 1) % n], ids[0][j]);
  }
  if (l.endDome > 0) {
    const Ring& r = l.rings.back();
    Vector3 p = r.centre + dirN * l.endDome;
    const int pole = mb.vertex(p, l.weigh ? l.weigh(p, r.w) : r.w);
    const auto& last = ids.back();
    for (int j = 0; j < n; ++j) mb.tri(last[j], last[(j + 1) % n], pole);
  }
}

// A surface over a sphere of directions about `centre`: for each direction the distance to the
// surface comes from `radius`. Rows run from the bottom pole to the top at the latitudes `lats`
// (degrees, rising), columns round the vertical axis from the front (+z), closer together at the
// front where a face needs the detail.
void addRadialSurface(MeshBuilder& mb, Vector3 centre, const std::vector<float>& lats, int cols,
                      const std::function<float(Vector3 dir)>& radius, const Weights& w) {
  const int rows = static_cast<int>(lats.size());
  auto dirAt = [&](int i, int j) {
    const float lat = lats[i] * kDegToRad;
    const float u = 2 * kPi * static_cast<float>(j) / cols;
    const float lon = u - 0.55f * std::sin(u);  // denser towards the front
    return Vector3{std::cos(lat) * std::sin(lon), std::sin(lat), std::cos(lat) * std::cos(lon)};
  };
  auto make = [&](Vector3 d) { return mb.vertex(centre + d * radius(d), w); };
  const int bottom = make({0, -1, 0});
  std::vector<std::vector<int>> ids;
  for (int i = 0; i < rows; ++i) {
    std::vector<int> row;
    for (int j = 0; j < cols; ++j) row.push_back(make(dirAt(i, j)));
    ids.push_back(std::move(row));
  }
  const int top = make({0, 1, 0});
  // Longitude runs from +z towards +x and latitude upwards, so cross(d lon, d lat) points outwards.
  for (int j = 0; j < cols; ++j) mb.tri(bottom, ids[0][(j + 1) % cols], ids[0][j]);
  for (size_t i = 0; i + 1 < ids.size(); ++i)
    for (int j = 0; j < cols; ++j) {
      const int j1 = (j + 1) % cols;
      mb.tri(ids[i][j], ids[i][j1], ids[i + 1][j]);
      mb.tri(ids[i][j1], ids[i + 1][j1], ids[i + 1][j]);
    }
  const auto& last = ids.back();
  for (int j = 0; j < cols; ++j) mb.tri(last[j], last[(j + 1) % cols], top);
}

// ---------------------------------------------------------------------------------------------
// Signed distance shapes for the head, in metres.

float sdEllipsoid(Vector3 p, Vector3 c, Vector3 r) {
  const Vector3 q{(p.x - c.x) / r.x, (p.y - c.y) / r.y, (p.z - c.z) / r.z};
  const float k0 = q.length();
  const Vector3 q2{q.x / r.x, q.y / r.y, q.z / r.z};
  const float k1 = q2.length();
  return k1 > 1e-9f ? k0 * (k0 - 1.0f) / k1 : -std::min({r.x, r.y, r.z});
}

float sdCapsule(Vector3 p, Vector3 a, Vector3 b, float r) {
  const Vector3 pa = p - a, ba = b - a;
  const float h = std::clamp(Vector3::dot(pa, ba) / std::max(Vector3::dot(ba, ba), 1e-9f), 0.0f, 1.0f);
  return (pa - ba * h).length() - r;
}

float smoothUnion(float a, float b, float k) {
  const float h = std::clamp(0.5f + 0.5f * (b - a) / k, 0.0f, 1.0f);
  return b + (a - b) * h - k * h * (1 - h);
}

float smoothSubtract(float d, float cut, float k) {  // d minus cut
  const float h = std::clamp(0.5f - 0.5f * (d + cut) / k, 0.0f, 1.0f);
  return d + (-cut - d) * h + k * h * (1 - h);
}

// The outermost surface crossing along a ray from `origin` (inside the shape): walk in from `maxR`
// by the distance the field promises (a little less, as the field of smooth unions is not exact),
// then refine the crossing by halving.
float marchOut(const std::function<float(Vector3)>& sd, Vector3 origin, Vector3 dir, float maxR) {
  float r = maxR;
  float d = sd(origin + dir * r);
  while (d > 0 && r > 0) {
    const float next = std::max(0.0f, r - std::max(d * 0.8f, 0.0008f));
    const float dn = sd(origin + dir * next);
    if (dn <= 0) {
      float lo = next, hi = r;
      for (int k = 0; k < 12; ++k) {
        const float mid = 0.5f * (lo + hi);
        (sd(origin + dir * mid) > 0 ? hi : lo) = mid;
      }
      return 0.5f * (lo + hi);
    }
    r = next;
    d = dn;
  }
  return r;
}

// ---------------------------------------------------------------------------------------------
// The two bodies' measurements, in metres for a figure 1.8 tall. The torso is given at heights
// measured as a fraction f of the way from the hip joints (0) to the shoulder joints (1).

struct Level {
  float f, halfWidth, front, back;
};

struct BodyShape {
  std::vector<Level> torso;
  float bust, pecs, seat;  // forward reach of breasts or chest, backward reach of the buttocks
  float neckW, neckD;      // neck half-width and half-depth
  std::array<float, 6>
      arm;  // upper arm at the shoulder, middle, elbow; forearm below the elbow, middle, wrist
  std::array<float, 6> leg;  // thigh at the hip, middle, above the knee; knee, calf, ankle
  float handLength, handWidth, handThickness;
  float jaw, chin, nose, lips, cheek;  // head features
  float shirtEase, pantsEase, pantsHemFlare;
  float shirtHem, pantsTop;  // torso fractions of the shirt's hem and of the waistband
  float sleeveEnd;           // along the arm: 1 the elbow, 2 the wrist
  float skinFrom;            // along the arm, where the bare forearm starts
};

const BodyShape& maleShape() {
  static const BodyShape b{{{-0.16f, 0.128f, 0.066f, 0.080f},
                            {0.00f, 0.164f, 0.080f, 0.100f},
                            {0.20f, 0.156f, 0.088f, 0.094f},
                            {0.33f, 0.148f, 0.095f, 0.088f},
                            {0.50f, 0.152f, 0.102f, 0.090f},
                            {0.62f, 0.160f, 0.110f, 0.095f},
                            {0.72f, 0.166f, 0.112f, 0.097f},
                            {0.86f, 0.172f, 0.100f, 0.094f},
                            {1.00f, 0.180f, 0.074f, 0.078f},
                            {1.07f, 0.162f, 0.064f, 0.068f},
                            {1.15f, 0.124f, 0.060f, 0.062f},
                            {1.20f, 0.074f, 0.058f, 0.058f}},
                           0.0f,
                           0.010f,
                           0.010f,
                           0.057f,
                           0.054f,
                           {0.051f, 0.047f, 0.040f, 0.043f, 0.037f, 0.028f},
                           {0.088f, 0.077f, 0.058f, 0.056f, 0.058f, 0.040f},
                           0.19f,
                           0.044f,
                           0.015f,
                           0.060f,
                           1.0f,
                           1.0f,
                           1.0f,
                           1.0f,
                           0.014f,
                           0.013f,
                           0.004f,
                           0.06f,
                           0.24f,
                           1.90f,
                           1.80f};
  return b;
}

const BodyShape& femaleShape() {
  static const BodyShape b{{{-0.16f, 0.132f, 0.062f, 0.082f},
                            {0.00f, 0.176f, 0.076f, 0.104f},
                            {0.20f, 0.160f, 0.078f, 0.096f},
                            {0.33f, 0.124f, 0.078f, 0.076f},
                            {0.50f, 0.132f, 0.088f, 0.080f},
                            {0.62f, 0.138f, 0.093f, 0.083f},
                            {0.72f, 0.145f, 0.095f, 0.084f},
                            {0.86f, 0.152f, 0.088f, 0.082f},
                            {1.00f, 0.162f, 0.064f, 0.068f},
                            {1.07f, 0.146f, 0.056f, 0.061f},
                            {1.15f, 0.108f, 0.052f, 0.054f},
                            {1.20f, 0.060f, 0.049f, 0.049f}},
                           0.034f,
                           0.0f,
                           0.016f,
                           0.047f,
                           0.045f,
                           {0.041f, 0.038f, 0.033f, 0.035f, 0.030f, 0.023f},
                           {0.093f, 0.077f, 0.055f, 0.052f, 0.054f, 0.037f},
                           0.175f,
                           0.038f,
                           0.013f,
                           0.049f,
                           0.82f,
                           0.85f,
                           1.12f,
                           1.05f,
                           0.007f,
                           0.013f,
                           0.012f,
                           0.27f,
                           0.37f,
                           1.55f,
                           1.40f};
  return b;
}

// A smooth curve through the table's rows (cubic Hermite with Catmull-Rom tangents).
template <class Row, class Get>
float smoothProfile(const std::vector<Row>& rows, float f, Get get, float Row::*key) {
  const int n = static_cast<int>(rows.size());
  if (f <= rows[0].*key) return get(rows[0]);
  if (f >= rows[n - 1].*key) return get(rows[n - 1]);
  int k = 0;
  while (k + 2 < n && f > rows[k + 1].*key) ++k;
  const float x0 = rows[k].*key, x1 = rows[k + 1].*key;
  const float y0 = get(rows[k]), y1 = get(rows[k + 1]);
  auto slope = [&](int i) {
    const int a = std::max(i - 1, 0), b = std::min(i + 1, n - 1);
    return (get(rows[b]) - get(rows[a])) / (rows[b].*key - rows[a].*key);
  };
  const float h = x1 - x0, t = (f - x0) / h;
  const float t2 = t * t, t3 = t2 * t;
  return (2 * t3 - 3 * t2 + 1) * y0 + (t3 - 2 * t2 + t) * h * slope(k) + (-2 * t3 + 3 * t2) * y1 +
         (t3 - t2) * h * slope(k + 1);
}

float gauss(float d, float sigma) { return std::exp(-(d * d) / (sigma * sigma)); }

// A point along a polyline of joints at parameter s: segment floor(s), fraction s - floor(s).
Vector3 alongJoints(const std::vector<Vector3>& j, float s) {
  const int last = static_cast<int>(j.size()) - 2;
  int k = std::clamp(static_cast<int>(std::floor(s)), 0, last);
  return Vector3::lerp(j[k], j[k + 1], s - static_cast<float>(k));
}

// The direction of the polyline at s, eased across the joints so rings turn smoothly.
Vector3 directionAt(const std::vector<Vector3>& j, float s) {
  const float e = 0.12f;
  return (alongJoints(j, s + e) - alongJoints(j, s - e)).normalized();
}

// ---------------------------------------------------------------------------------------------
// Body parts.

struct Part {
  const Skeleton& k;
  const BodyShape& b;
  MeshBuilder& mb;
};

float hipJointY(const Skeleton& k) { return 0.5f * (k.p(kLUpLeg).y + k.p(kRUpLeg).y); }
float shoulderJointY(const Skeleton& k) { return 0.5f * (k.p(kLArm).y + k.p(kRArm).y); }
float torsoFractionY(const Skeleton& k, float f) {
  return hipJointY(k) + f * (shoulderJointY(k) - hipJointY(k));
}

// The torso's weights: the spine chain by height, the collar bones near the shoulders and the
// thighs below the hip joints.
Weights torsoWeights(const Skeleton& k, Vector3 p) {
  Chain spine;
  const Vector3 hips = k.p(kHips);
  spine.joints = {hips - Vector3{0, 0.4f, 0}, k.p(kSpine), k.p(kSpine1), k.p(kSpine2), k.p(kHead)};
  spine.bones = {k.bone[kHips], k.bone[kSpine], k.bone[kSpine1], k.bone[kSpine2]};
  spine.blend = {0, 0.06f, 0.08f, 0.05f, 0.04f};
  Weights w = spine.at({hips.x, p.y, hips.z});
  const float yHip = hipJointY(k), ySh = shoulderJointY(k);
  for (int side = 0; side < 2; ++side) {
    const Role sh = side ? kRShoulder : kLShoulder, arm = side ? kRArm : kLArm;
    const Role up = side ? kRUpLeg : kLUpLeg;
    const float sideSign = k.p(arm).x > 0 ? 1.0f : -1.0f;
    const float lateral = p.x * sideSign;
    if (k.has(sh) && k.has(arm)) {
      const float d = sdCapsule(p, k.p(sh), k.p(arm), 0);
      const float reach = (1 - smooth01((d - 0.04f) / 0.10f)) * smooth01((p.y - (ySh - 0.16f)) / 0.10f) *
                          smooth01((lateral - 0.04f) / 0.06f);
      w = Weights::mix(w, Weights::one(k.bone[sh]), 0.85f * reach);
      const float nearArm = (1 - smooth01((Vector3::distance(p, k.p(arm)) - 0.03f) / 0.06f)) *
                            smooth01((lateral - 0.12f) / 0.04f);
      w = Weights::mix(w, Weights::one(k.bone[arm]), 0.4f * nearArm);
    }
    const float below = smooth01((yHip + 0.03f - p.y) / 0.10f) * smooth01(lateral / 0.08f);
    if (below > 0) w = Weights::mix(w, Weights::one(k.bone[up]), 0.55f * below);
  }
  return w;
}

// The torso between fractions f0 and f1, grown by `ease` (garments), bottom and top closed by a
// dome or turned in by a lip.
void addTorso(Part& pt, float f0, float f1, float ease, float hemEase, bool domeBottom, float lipBottom,
              bool domeTop, float lipTop) {
  const Skeleton& k = pt.k;
  const BodyShape& b = pt.b;
  const float yHip = hipJointY(k), ySh = shoulderJointY(k), span = ySh - yHip;
  const float bustY = torsoFractionY(k, 0.72f), seatY = torsoFractionY(k, 0.0f);
  const float step = 0.05f;
  const int count = std::max(2, static_cast<int>(std::ceil((f1 - f0) / step)) + 1);
  Loft l;
  l.segments = 32;
  for (int i = 0; i < count; ++i) {
    const float f = f0 + (f1 - f0) * static_cast<float>(i) / (count - 1);
    const float y = yHip + f * span;
    const float extra = ease + hemEase * smooth01((f0 + 0.16f - f) / 0.16f);  // a loose hem flares
    Ring r;
    const Vector3 c{k.p(kHips).x, y, k.p(kSpine1).z};
    ringFrame({0, 1, 0}, {0, 0, 1}, r.side, r.up);
    r.centre = c;
    const float w = smoothProfile(
        b.torso, f, [](const Level& v) { return v.halfWidth; }, &Level::f);
    r.right = r.left = w + extra;
    r.top = smoothProfile(
                b.torso, f, [](const Level& v) { return v.front; }, &Level::f) +
            extra;
    r.bottom = smoothProfile(
                   b.torso, f, [](const Level& v) { return v.back; }, &Level::f) +
               extra;
    r.power = 2.3f;
    l.rings.push_back(r);
  }
  const float hipsX = k.p(kHips).x;
  l.bump = [&b, bustY, seatY, hipsX](Vector3 p, Vector3 out) {
    float d = 0;
    const float front = std::max(0.0f, out.z), backward = std::max(0.0f, -out.z);
    for (float sx : {-1.0f, 1.0f}) {
      const float x = p.x - hipsX - sx * 0.078f;
      d += b.bust * gauss(x, 0.052f) * gauss(p.y - bustY, 0.058f) * front;
      d += b.pecs * gauss(p.x - hipsX - sx * 0.07f, 0.06f) * gauss(p.y - bustY - 0.02f, 0.05f) * front;
      d += b.seat * gauss(p.x - hipsX - sx * 0.07f, 0.065f) * gauss(p.y - seatY + 0.01f, 0.07f) * backward;
    }
    return d;
  };
  l.weigh = [&k](Vector3 p, const Weights&) { return torsoWeights(k, p); };

  const float depth0 = 0.5f * (l.rings.front().right + l.rings.front().bottom);
  if (domeBottom) l.startDome = depth0 * 0.55f;
  l.startLip = lipBottom;
  if (domeTop) l.endDome = 0.03f;
  l.endLip = lipTop;
  addLoft(pt.mb, l);
}

// A limb tube along joints j (parameter s: joint i at s = i) from s0 to s1, radius profile
// radius(s) with the cross-section's half-extents along the ring's side (x at rest) and up (z).
struct LimbSpec {
  std::vector<Vector3> joints;
  Chain chain;
  std::function<Vector2(float s)> radius;  // half-extents along side and up
  std::function<Vector3(float s)> offset;  // moves the centre line (fingers curling)
  Vector3 hint{0, 0, 1};
  float s0 = 0, s1 = 1, step = 0.06f;
  int segments = 20;
  float startDome = 0, endDome = 0, startLip = 0, endLip = 0;
};

void addLimb(MeshBuilder& mb, const LimbSpec& ls) {
  std::vector<float> starts;
  float acc = 0;
  for (size_t i = 0; i < ls.joints.size(); ++i) {
    starts.push_back(acc);
    if (i + 1 < ls.joints.size()) acc += Vector3::distance(ls.joints[i], ls.joints[i + 1]);
  }
  auto arclength = [&](float s) {
    const int k = std::clamp(static_cast<int>(std::floor(s)), 0, static_cast<int>(ls.joints.size()) - 2);
    return starts[k] + (s - static_cast<float>(k)) * (starts[k + 1] - starts[k]);
  };
  Loft l;
  l.segments = ls.segments;
  // Rings spaced evenly in length, whatever the segments' lengths.
  const float len = arclength(ls.s1) - arclength(ls.s0);
  const int count = std::max(2, static_cast<int>(std::ceil(len / ls.step)) + 1);
  for (int i = 0; i < count; ++i) {
    const float target = arclength(ls.s0) + len * static_cast<float>(i) / (count - 1);
    float lo = ls.s0, hi = ls.s1;  // the parameter at that length, by halving
    for (int b = 0; b < 30; ++b) {
      const float mid = 0.5f * (lo + hi);
      (arclength(mid) < target ? lo : hi) = mid;
    }
    const float s = 0.5f * (lo + hi);
    Ring r;
    ringFrame(directionAt(ls.joints, s), ls.hint, r.side, r.up);
    r.centre = alongJoints(ls.joints, s) + (ls.offset ? ls.offset(s) : Vector3{});
    const Vector2 e = ls.radius(s);
    r.right = r.left = e.x;
    r.top = r.bottom = e.y;
    r.w = ls.chain.alongChain(arclength(s), starts);
    l.rings.push_back(r);
  }
  l.startDome = ls.startDome;
  l.endDome = ls.endDome;
  l.startLip = ls.startLip;
  l.endLip = ls.endLip;
  addLoft(mb, l);
}

// Piecewise linear through (s, value) pairs.
float through(std::initializer_list<std::pair<float, float>> pts, float s) {
  const auto* a = pts.begin();
  if (s <= a->first) return a->second;
  for (const auto* p = a + 1; p != pts.end(); ++p) {
    if (s <= p->first) {
      const float t = smooth01((s - (p - 1)->first) / (p->first - (p - 1)->first));
      return (p - 1)->second + ((p->second - (p - 1)->second) * t);
    }
  }
  return (pts.end() - 1)->second;
}

LimbSpec armSpec(const Skeleton& k, int side) {
  const Role arm = side ? kRArm : kLArm, fore = side ? kRForeArm : kLForeArm;
  const Role hand = side ? kRHand : kLHand, end = side ? kRHandEnd : kLHandEnd;
  LimbSpec ls;
  ls.joints = {k.p(arm), k.p(fore), k.p(hand), k.p(end)};
  ls.chain.joints = ls.joints;
  ls.chain.bones = {k.bone[arm], k.bone[fore], k.bone[hand]};
  ls.chain.blend = {0, 0.055f, 0.03f, 0};
  return ls;
}

// The upper and lower arm between s0 and s1 (0 the shoulder joint, 1 the elbow, 2 the wrist).
void addArm(Part& pt, int side, float s0, float s1, float ease, bool domeStart, float lipEnd) {
  const BodyShape& b = pt.b;
  LimbSpec ls = armSpec(pt.k, side);
  ls.s0 = s0;
  ls.s1 = s1;
  ls.step = 0.04f;
  ls.segments = 16;
  ls.radius = [&b, ease](float s) {
    const float r = through({{0, b.arm[0]},
                             {0.45f, b.arm[1]},
                             {0.95f, b.arm[2]},
                             {1.15f, b.arm[3]},
                             {1.5f, b.arm[4]},
                             {2.0f, b.arm[5]}},
                            s) +
                    ease;
    const float flat = through({{0, 1.0f}, {1.0f, 1.0f}, {1.3f, 1.12f}, {2.0f, 1.25f}}, s);
    return Vector2{r / std::sqrt(flat), r * std::sqrt(flat)};
  };
  if (domeStart) ls.startDome = (b.arm[0] + ease) * 0.6f;
  ls.endLip = lipEnd;
  addLimb(pt.mb, ls);
}

// The bare forearm from `s0` and the hand at rest: the palm, four fingers lying together and
// curling a little towards the palm, and the thumb along the index finger.
void addHand(Part& pt, int side, float s0) {
  const BodyShape& b = pt.b;
  const Skeleton& k = pt.k;
  LimbSpec ls = armSpec(k, side);
  const Vector3 wrist = k.p(side ? kRHand : kLHand), end = k.p(side ? kRHandEnd : kLHandEnd);
  const float scale = b.handLength / std::max(Vector3::distance(wrist, end), 0.05f);
  ls.joints[3] = wrist + (end - wrist) * scale;
  ls.chain.joints[3] = ls.joints[3];
  ls.s0 = s0;
  ls.s1 = kKnuckles;
  ls.step = 0.02f;
  ls.segments = 14;
  const float w = b.handWidth, t = b.handThickness;
  ls.radius = [&b, w, t](float s) {
    if (s < 2.0f) {
      const float r = through({{1.0f, b.arm[3]}, {1.5f, b.arm[4]}, {2.0f, b.arm[5]}}, s);
      const float flat = through({{1.0f, 1.0f}, {1.3f, 1.12f}, {2.0f, 1.25f}}, s);
      return Vector2{r / std::sqrt(flat), r * std::sqrt(flat)};
    }
    const float half = through({{2.0f, b.arm[5] * 1.12f}, {2.12f, w * 0.85f}, {2.4f, w}, {kKnuckles, w * 0.97f}}, s);
    const float thick = through({{2.0f, b.arm[5] / 1.12f}, {2.15f, t * 1.15f}, {2.45f, t}, {kKnuckles, t * 0.9f}}, s);
    return Vector2{thick, half};
  };
  ls.startDome = s0 > 1.9f ? 0.01f : 0.02f;
  ls.endDome = t * 0.7f;
  addLimb(pt.mb, ls);

  // The palm faces the body at rest: the fingers curl towards the middle of the figure, and the
  // thumb lies on the front edge.
  const Vector3 medial{wrist.x > k.p(kHips).x ? -1.0f : 1.0f, 0, 0};
  const Vector3 axis = (ls.joints[3] - wrist).normalized();
  // Across the hand's width towards the thumb: forwards at rest.
  const Vector3 across = Vector3{0, 0, 1} - axis * Vector3::dot(Vector3{0, 0, 1}, axis);
  const Vector3 fwd = across.length() > 1e-4f ? across.normalized() : Vector3::cross(axis, medial).normalized();
  const int handBone = k.bone[side ? kRHand : kLHand];
  const float L = b.handLength;

  // Each finger: where it leaves the palm across the hand's width (1 at the index finger's edge),
  // its length as a share of the hand's, and its thickness.
  struct Finger {
    float across, length, radius;
  };
  const Finger fingers[] = {{0.72f, 0.42f, 0.245f}, {0.24f, 0.47f, 0.25f}, {-0.24f, 0.44f, 0.24f}, {-0.70f, 0.35f, 0.215f}};
  const Vector3 knuckles = wrist + axis * ((kKnuckles - 2.0f) * L);
  for (const Finger& f : fingers) {
    // Three bones, each bending a little further towards the palm; the outer fingers lean in
    // towards the middle one so the four lie together.
    const float lean = -0.06f * f.across;
    Vector3 at = knuckles - axis * (0.06f * L) + fwd * (f.across * w * 0.96f);
    std::vector<Vector3> joints{at};
    const float parts[] = {0.06f + 0.45f * f.length, 0.3f * f.length, 0.25f * f.length};
    const float bends[] = {6, 11, 9};
    float bent = 0;
    for (int i = 0; i < 3; ++i) {
      bent += bends[i] * kDegToRad;
      const Vector3 dir = (axis * std::cos(bent) + medial * std::sin(bent) + fwd * lean).normalized();
      at += dir * (parts[i] * L);
      joints.push_back(at);
    }
    LimbSpec fs;
    fs.joints = joints;
    fs.chain.joints = joints;
    fs.chain.bones.assign(joints.size() - 1, handBone);
    fs.chain.blend.assign(joints.size(), 0);
    fs.hint = medial;
    fs.s0 = 0;
    fs.s1 = 3;
    fs.step = 0.012f;
    fs.segments = 6;
    const float r = f.radius * w;
    fs.radius = [r](float s) {
      const float k2 = through({{0, 1.0f}, {1.0f, 0.95f}, {2.0f, 0.88f}, {3.0f, 0.8f}}, s);
      return Vector2{r * k2, r * k2 * 0.86f};
    };
    fs.startDome = r * 0.6f;
    fs.endDome = r * 0.8f;
    addLimb(pt.mb, fs);
  }

  // The thumb leaves the palm on its front edge and lies along the index finger, bending a little
  // towards the palm.
  LimbSpec th;
  th.joints = {wrist + axis * (0.14f * L) + fwd * (w * 0.55f) + medial * (0.3f * t),
               wrist + axis * (0.32f * L) + fwd * (w * 1.0f) + medial * (0.7f * t),
               wrist + axis * (0.50f * L) + fwd * (w * 1.08f) + medial * (1.2f * t),
               wrist + axis * (0.64f * L) + fwd * (w * 1.0f) + medial * (1.7f * t)};
  th.chain.joints = th.joints;
  th.chain.bones = {handBone, handBone, handBone};
  th.chain.blend = {0, 0, 0, 0};
  th.hint = medial;
  th.s0 = 0;
  th.s1 = 3;
  th.step = 0.014f;
  th.segments = 8;
  const float tr = w * 0.29f;
  th.radius = [tr](float s) {
    const float r = through({{0, tr * 1.35f}, {1, tr * 1.05f}, {2, tr * 0.95f}, {3, tr * 0.82f}}, s);
    return Vector2{r, r * 0.88f};
  };
  th.startDome = tr;
  th.endDome = tr * 0.8f;
  addLimb(pt.mb, th);
}

// A leg of the trousers from the hip joint to the hem above the shoe.
void addTrouserLeg(Part& pt, int side) {
  const Skeleton& k = pt.k;
  const BodyShape& b = pt.b;
  const Role up = side ? kRUpLeg : kLUpLeg, knee = side ? kRKnee : kLKnee, foot = side ? kRFoot : kLFoot;
  LimbSpec ls;
  ls.joints = {k.p(up), k.p(knee), k.p(foot), k.p(foot) + (k.p(foot) - k.p(knee)).normalized() * 0.1f};
  ls.chain.joints = ls.joints;
  ls.chain.bones = {k.bone[up], k.bone[knee], k.bone[foot]};
  ls.chain.blend = {0, 0.06f, 0.02f, 0};
  // The hem stops just above the ankle so the shin carries it and the shoe turns beneath it.
  const float shin = Vector3::distance(k.p(knee), k.p(foot));
  ls.s0 = 0;
  ls.s1 = 2.0f - 0.012f / shin;
  ls.step = 0.045f;
  ls.segments = 18;
  const float e = b.pantsEase, flare = b.pantsHemFlare;
  ls.radius = [&b, e, flare](float s) {
    const float r = through({{0, b.leg[0]},
                             {0.5f, b.leg[1]},
                             {0.9f, b.leg[2]},
                             {1.0f, b.leg[3]},
                             {1.3f, b.leg[4]},
                             {1.85f, b.leg[5]}},
                            s);
    const float loose = e + flare * smooth01((s - 1.2f) / 0.8f);
    const float hem = std::max(r + loose, 0.052f + flare * 0.6f);
    return Vector2{(s > 1.6f ? hem : r + loose), (s > 1.6f ? hem : r + loose) * 1.04f};
  };
  // The top of the leg closes within the trousers' seat: a raised thigh lifts no cap of cloth
  // through a loose shirt's hem.
  ls.startDome = 0.5f * (b.leg[0] + e);
  ls.endLip = 0.72f;
  addLimb(pt.mb, ls);
}

void addNeck(Part& pt) {
  const Skeleton& k = pt.k;
  const BodyShape& b = pt.b;
  LimbSpec ls;
  const Vector3 base = k.p(kSpine2), head = k.p(kHead);
  ls.joints = {base - Vector3{0, 0.08f, 0}, base + Vector3{0, 0, -0.012f}, head + Vector3{0, 0, 0.004f},
               head + Vector3{0, 0.08f, 0}};
  ls.chain.joints = ls.joints;
  ls.chain.bones = {k.bone[kSpine1], k.bone[kSpine2], k.bone[kHead]};
  ls.chain.blend = {0, 0.03f, 0.045f, 0};
  ls.s0 = 0.75f;
  ls.s1 = 2.5f;
  ls.step = 0.024f;
  ls.segments = 18;
  const float w = b.neckW, d = b.neckD;
  // Slimmer under the jaw than the jaw is wide, flaring into the shoulders at its base.
  ls.radius = [w, d](float s) {
    const float flare = 0.9f + 0.1f * smooth01((2.3f - s) / 0.8f) + 0.25f * smooth01((1.2f - s) / 0.45f);
    return Vector2{w * flare, d * flare};
  };
  ls.startDome = 0.02f;
  ls.endDome = 0.03f;
  addLimb(pt.mb, ls);
}

// ---------------------------------------------------------------------------------------------
// The head: a shaped surface about the middle of the skull, found by marching out along each
// direction to a signed distance field of the skull, face, jaw, nose, lips, brow, cheeks and ears.
// Distances are in the head bone's frame at rest; the face is laid out round the eyes.

struct Head {
  Vector3 joint;  // the head bone at rest
  Vector3 eyes;   // the eyes' midpoint relative to the joint
  float eyeX;     // half the distance between the eyes
  const BodyShape* b;

  // Features are placed for eyes at (±0.032, 0.05, 0.085) and moved with the rig's eyes.
  Vector3 q(Vector3 p) const { return p - joint - (eyes - Vector3{0, 0.05f, 0.085f}); }

  float cranium(Vector3 p) const {
    const Vector3 v = q(p);
    float d = sdEllipsoid(v, {0, 0.080f, -0.012f}, {0.074f, 0.100f, 0.097f});
    d = smoothUnion(d, sdEllipsoid(v, {0, 0.040f, 0.048f}, {0.070f, 0.082f, 0.052f}), 0.025f);
    return d;
  }

  float sdf(Vector3 p) const {
    const Vector3 v = q(p);
    float d = cranium(p);
    // A feature only changes the surface where it comes within its blend of it; features whose
    // bounding sphere lies further off are skipped.
    auto near = [&](Vector3 c, float r, float k) { return (v - c).length() - r < d + k; };
    d = smoothUnion(d, sdEllipsoid(v, {0, 0.002f, 0.042f}, {b->jaw, 0.044f, 0.056f}), 0.022f);
    if (near({0, -0.037f, 0.074f}, 0.025f, 0.016f))
      d = smoothUnion(d, sdEllipsoid(v, {0, -0.037f, 0.074f}, {0.021f * b->chin, 0.017f, 0.02f}), 0.016f);
    if (near({0, 0.071f, 0.083f}, 0.056f, 0.014f))
      d = smoothUnion(d, sdCapsule(v, {-0.044f, 0.071f, 0.083f}, {0.044f, 0.071f, 0.083f}, 0.011f), 0.014f);
    for (float sx : {-1.0f, 1.0f}) {
      if (near({sx * 0.046f, 0.032f, 0.072f}, 0.022f, 0.012f))
        d = smoothUnion(
            d, sdEllipsoid(v, {sx * 0.046f, 0.032f, 0.072f}, Vector3{0.018f, 0.012f, 0.016f} * b->cheek),
            0.012f);
      if (near({sx * 0.074f, 0.046f, -0.006f}, 0.03f, 0.007f))
        d = smoothUnion(d, sdEllipsoid(v, {sx * 0.074f, 0.046f, -0.006f}, {0.011f, 0.029f, 0.018f}), 0.007f);
    }
    const float n = b->nose;
    if (near({0, 0.04f, 0.105f}, 0.04f, 0.006f)) {
      float nose = sdCapsule(v, {0, 0.060f, 0.099f}, {0, 0.024f, 0.104f + 0.012f * n}, 0.0065f * n);
      nose = smoothUnion(
          nose, sdEllipsoid(v, {0, 0.020f, 0.104f + 0.010f * n}, Vector3{0.0095f, 0.009f, 0.009f} * n),
          0.004f);
      for (float sx : {-1.0f, 1.0f})
        nose = smoothUnion(
            nose, sdEllipsoid(v, {sx * 0.011f, 0.017f, 0.104f}, Vector3{0.007f, 0.0062f, 0.007f} * n),
            0.003f);
      d = smoothUnion(d, nose, 0.006f);
    }
    const float lp = b->lips;
    if (near({0, -0.008f, 0.095f}, 0.03f, 0.006f)) {
      d = smoothUnion(d, sdEllipsoid(v, {0, -0.003f, 0.094f}, Vector3{0.021f, 0.0065f * lp, 0.011f * lp}),
                      0.006f);
      d = smoothUnion(d, sdEllipsoid(v, {0, -0.0135f, 0.092f}, Vector3{0.018f, 0.0068f * lp, 0.0105f * lp}),
                      0.006f);
      d = smoothSubtract(d, sdCapsule(v, {-0.019f, -0.0085f, 0.104f}, {0.019f, -0.0085f, 0.104f}, 0.0016f),
                         0.002f);
    }
    for (float sx : {-1.0f, 1.0f}) {
      // Closed lids wrap the eyeball, as in meditation: a soft crease where they meet, a little
      // below the eye's middle.
      const Vector3 eye{sx * 0.032f, 0.05f, 0.085f};
      if (!near(eye, 0.03f, 0.004f)) continue;
      d = smoothUnion(d, sdEllipsoid(v, eye + Vector3{0, 0.0005f, 0.0015f}, {0.0172f, 0.0142f, 0.0138f}),
                      0.004f);
      d = smoothSubtract(d, sdEllipsoid(v, eye + Vector3{0, -0.0032f, 0.0145f}, {0.0135f, 0.0011f, 0.004f}),
                         0.0015f);
    }
    return d;
  }

  Vector3 centre() const { return joint + (eyes - Vector3{0, 0.05f, 0.085f}) + Vector3{0, 0.07f, 0.0f}; }

  float radius(Vector3 dir) const {
    return marchOut([this](Vector3 p) { return sdf(p); }, centre(), dir, 0.17f);
  }
  float craniumRadius(Vector3 dir) const {
    return marchOut([this](Vector3 p) { return cranium(p); }, centre(), dir, 0.17f);
  }
};

Head headOf(const Skeleton& k, const BodyShape& b) {
  Head h;
  h.joint = k.p(kHead);
  const Vector3 mid = k.has(kLEye) && k.has(kREye) ? (k.p(kLEye) + k.p(kREye)) * 0.5f
                                                   : k.p(kHead) + Vector3{0, 0.05f, 0.085f};
  h.eyes = mid - k.p(kHead);
  h.eyeX = 0.032f;
  h.b = &b;
  return h;
}

void addHead(Part& pt) {
  const Head h = headOf(pt.k, pt.b);
  // Rows close together over the eyes, nose and mouth.
  std::vector<float> lats;
  for (float a = -84; a < -36; a += 8) lats.push_back(a);
  for (float a = -36; a < 8; a += 2.2f) lats.push_back(a);
  for (float a = 8; a < 89; a += 9) lats.push_back(a);
  addRadialSurface(
      pt.mb, h.centre(), lats, 48, [&h](Vector3 d) { return h.radius(d); }, Weights::one(pt.k.bone[kHead]));
}

// A cap of hair over the skull: from the hairline (lowest latitude in degrees for each longitude,
// measured from the front) up to the crown, `thickness` above the skull, its edge tucked under the
// skin. `hang` lets the hair below the skull's widest line fall straight rather than follow it in.
// The hair is combed back from the hairline in soft strands, and a long hair parts in the middle.
void addHairCap(MeshBuilder& mb, const Head& h, int bone,
                std::initializer_list<std::pair<float, float>> hairline, float thickness, bool hang) {
  const int rows = 12, cols = 64;
  constexpr float kStrands = 16, kStrandDepth = 0.0016f;
  const Vector3 c = h.centre();
  auto dir = [](float lat, float lon) {
    return Vector3{std::cos(lat) * std::sin(lon), std::sin(lat), std::cos(lat) * std::cos(lon)};
  };
  std::vector<std::vector<int>> ids;
  for (int i = 0; i < rows; ++i) {
    std::vector<int> row;
    const float t = static_cast<float>(i) / rows;
    for (int j = 0; j < cols; ++j) {
      const float lon = 2 * kPi * static_cast<float>(j) / cols;
      const float lonDeg = std::fabs(std::remainder(lon * kRadToDeg, 360.0f));
      const float low = through(hairline, lonDeg) * kDegToRad;
      const float lat = low + (kPi * 0.5f - low) * std::pow(t, 0.8f);
      const Vector3 d = dir(lat, lon);
      const float skull = h.craniumRadius(d);
      const float grown = smooth01(t / 0.18f);
      float r = skull - 0.003f + (thickness + 0.003f) * grown;
      r -= kStrandDepth * grown * (0.5f + 0.5f * std::cos(kStrands * lon));
      if (hang) r -= 0.006f * grown * gauss(std::remainder(lon, 2 * kPi), 0.07f) * smooth01((lat - 0.5f) / 0.4f);
      if (hang && lat < 0.15f) {
        // Hair falls from the widest line of its longitude.
        const float wide = h.craniumRadius(dir(0.15f, lon)) * std::cos(0.15f) + thickness;
        const float fall = wide / std::max(std::cos(lat), 0.3f);
        r = std::max(r, skull + (fall - skull) * grown);
      }
      row.push_back(mb.vertex(c + d * r, Weights::one(bone)));
    }
    ids.push_back(std::move(row));
  }
  const Vector3 topDir{0, 1, 0};
  const int pole = mb.vertex(c + topDir * (h.craniumRadius(topDir) + thickness), Weights::one(bone));
  for (size_t i = 0; i + 1 < ids.size(); ++i)
    for (int j = 0; j < cols; ++j) {
      const int j1 = (j + 1) % cols;
      mb.tri(ids[i][j], ids[i][j1], ids[i + 1][j]);
      mb.tri(ids[i][j1], ids[i + 1][j1], ids[i + 1][j]);
    }
  for (int j = 0; j < cols; ++j) mb.tri(ids.back()[j], ids.back()[(j + 1) % cols], pole);
}

// A fine line on the face (a brow, a lash line): through the points `local(u)` for u from 0 to 1,
// laid out round the eyes as the head's features are, carried `lift` proud of the skin, and as wide
// and thick as `size(u)` says.
void addFaceLine(MeshBuilder& mb, const Head& h, int bone, const std::function<Vector3(float u)>& local,
                 float lift, const std::function<Vector2(float u)>& size, float step) {
  const Vector3 c = h.centre();
  std::vector<Vector3> arc;
  for (int i = 0; i <= 6; ++i) {
    const Vector3 target = h.joint + (h.eyes - Vector3{0, 0.05f, 0.085f}) + local(static_cast<float>(i) / 6);
    const Vector3 d = (target - c).normalized();
    arc.push_back(c + d * (h.radius(d) + lift));
  }
  LimbSpec ls;
  ls.joints = arc;
  ls.chain.joints = arc;
  ls.chain.bones.assign(arc.size() - 1, bone);
  ls.chain.blend.assign(arc.size(), 0);
  ls.hint = ((arc[3] - c).normalized());
  ls.s0 = 0.05f;
  ls.s1 = static_cast<float>(arc.size() - 1) - 0.05f;
  ls.step = step;
  ls.segments = 8;
  ls.radius = [&size, n = static_cast<float>(arc.size() - 1)](float s) { return size(s / n); };
  ls.startDome = size(0).x;
  ls.endDome = size(1).x;
  addLimb(mb, ls);
}

// The eyebrows, just proud of the brow, and the lash lines of the closed eyes along the crease of
// the lids.
void addFaceDetails(MeshBuilder& mb, const Skeleton& k, const Head& h) {
  const int headBone = k.bone[kHead];
  for (float sx : {-1.0f, 1.0f}) {
    addFaceLine(
        mb, h, headBone,
        [sx](float u) {
          return Vector3{sx * (0.014f + 0.036f * u), 0.067f + 0.006f * std::sin(kPi * std::pow(u, 0.75f)), 0.09f};
        },
        0.0012f, [](float u) { return Vector2{0.0026f * (1.1f - 0.55f * u), 0.0012f}; }, 0.006f);
    addFaceLine(
        mb, h, headBone,
        [sx](float u) {
          return Vector3{sx * (0.019f + 0.028f * u), 0.0465f - 0.0024f * std::sin(kPi * u) + 0.0012f * u, 0.1f};
        },
        0.0011f, [](float u) { return Vector2{0.0015f * (0.6f + 0.8f * std::sin(kPi * u)), 0.0008f}; }, 0.005f);
  }
}

// The female's long hair: a soft curtain from the back of the head down between the shoulder
// blades, following the head above the nape and the upper back below it.
void addHairCurtain(MeshBuilder& mb, const Skeleton& k) {
  const Vector3 head = k.p(kHead);
  const float x = head.x;
  struct Row {
    float y, z, halfWidth, halfThickness;
  };
  const float dz = k.p(kSpine1).z + 0.01f;
  const Row rows[] = {{head.y + 0.05f, -0.072f, 0.066f, 0.030f}, {head.y - 0.02f, -0.086f, 0.075f, 0.024f},
                      {head.y - 0.09f, -0.092f, 0.082f, 0.020f}, {head.y - 0.15f, -0.108f, 0.090f, 0.019f},
                      {head.y - 0.22f, -0.120f, 0.097f, 0.017f}, {head.y - 0.30f, -0.126f, 0.095f, 0.015f}};
  Loft l;
  l.segments = 16;
  for (const Row& r : rows) {
    Ring g;
    g.centre = {x, r.y, r.z + dz};
    ringFrame({0, -1, 0}, {0, 0, 1}, g.side, g.up);
    g.right = g.left = r.halfWidth;
    g.top = g.bottom = r.halfThickness;
    g.power = 2.2f;
    l.rings.push_back(g);
  }
  Chain ch;
  ch.joints = {head + Vector3{0, 0.2f, 0},
               {x, head.y - 0.05f, 0},
               {x, k.p(kSpine2).y - 0.05f, 0},
               {x, head.y - 0.6f, 0}};
  ch.bones = {k.bone[kHead], k.bone[kSpine2], k.bone[kSpine1]};
  ch.blend = {0, 0.06f, 0.06f, 0};
  l.weigh = [ch, x](Vector3 p, const Weights&) { return ch.at({x, p.y, 0}); };
  l.startDome = 0.02f;
  l.endDome = 0.035f;
  l.bump = [](Vector3 p, Vector3 out) {
    return 0.0025f * std::sin(p.x * 260.0f) * std::max(0.0f, -out.z);  // soft locks
  };
  addLoft(mb, l);
}

// A shoe: heel to toe along the foot, flat on the ground with a rounded toe.
void addShoe(MeshBuilder& mb, const Skeleton& k, int side, float soleY) {
  const Role foot = side ? kRFoot : kLFoot, ball = side ? kRBall : kLBall, toe = side ? kRToeEnd : kLToeEnd;
  const Vector3 a = k.p(foot), bl = k.p(ball);
  const Vector3 tip = k.node[toe] ? k.p(toe) : bl + (bl - a) * 0.6f;
  Vector3 axis = Vector3{bl.x - a.x, 0, bl.z - a.z}.normalized();
  const float heelZ = -0.058f, ballZ = Vector3::dot(bl - a, axis),
              toeZ = Vector3::dot(tip - a, axis) + 0.008f;
  struct Station {
    float at, halfWidth, height;
  };
  const Station st[] = {{heelZ, 0.030f, 0.070f},
                        {heelZ + 0.025f, 0.036f, 0.082f},
                        {0.0f, 0.040f, 0.094f},
                        {0.04f, 0.044f, 0.078f},
                        {0.5f * ballZ + 0.02f, 0.047f, 0.062f},
                        {ballZ, 0.051f, 0.047f},
                        {0.5f * (ballZ + toeZ), 0.048f, 0.040f},
                        {toeZ, 0.040f, 0.033f}};
  Chain ch;
  ch.joints = {a + axis * (heelZ - 0.05f), bl, bl + axis * 0.2f};
  ch.bones = {k.bone[foot], k.bone[ball]};
  ch.blend = {0, 0.028f, 0};
  Loft l;
  l.segments = 16;
  for (const Station& s : st) {
    Ring r;
    // The foot's centre line runs from the ankle to the ball, the ring's middle half its height up.
    const float u = std::clamp(s.at / std::max(ballZ, 0.01f), 0.0f, 1.0f);
    r.centre = {a.x + (bl.x - a.x) * u, soleY + s.height * 0.5f, a.z + axis.z * s.at};
    ringFrame(axis, {0, 1, 0}, r.side, r.up);
    r.right = r.left = s.halfWidth;
    r.top = r.bottom = s.height * 0.5f;
    r.power = 2.8f;
    r.w = ch.at(r.centre);
    l.rings.push_back(r);
  }
  l.weigh = [ch](Vector3 p, const Weights&) { return ch.at(p); };
  l.startDome = 0.012f;
  l.endDome = 0.022f;
  addLoft(mb, l);
}

float soleHeight(const Skeleton& k) {
  return std::min(k.p(kLBall).y, k.p(kRBall).y) - kBallAboveGround + kSoleClearance;
}

MeshData makeBody(const Skeleton& k, const BodyShape& b, const char* name) {
  MeshBuilder mb;
  Part pt{k, b, mb};
  addHead(pt);
  addNeck(pt);
  for (int side = 0; side < 2; ++side) addHand(pt, side, b.skinFrom);
  return mb.finish(name, &k);
}

MeshData makeShirt(const Skeleton& k, const BodyShape& b, const char* name, bool tucked) {
  MeshBuilder mb;
  Part pt{k, b, mb};
  const float top = b.torso.back().halfWidth + b.shirtEase;
  const float collar = (b.neckW * 1.02f + 0.003f) / top;
  addTorso(pt, b.shirtHem, 1.2f, b.shirtEase, tucked ? 0.0f : 0.03f, tucked, tucked ? 0.0f : 0.88f, false,
           collar);
  const float sleeveEase = b.shirtEase * 0.6f;
  const float armAtCuff = through({{1.15f, b.arm[3]}, {1.5f, b.arm[4]}, {2.0f, b.arm[5]}}, b.sleeveEnd);
  // The cuff turns in onto the arm; at least by a fifth, so its rim winds as an end face even where the
  // sleeve is close-fitting.
  const float cuff = std::min((armAtCuff + 0.003f) / (armAtCuff + sleeveEase), 0.8f);
  for (int side = 0; side < 2; ++side) addArm(pt, side, 0.05f, b.sleeveEnd, sleeveEase, true, cuff);
  return mb.finish(name, &k);
}

MeshData makePants(const Skeleton& k, const BodyShape& b, const char* name, bool waistShows) {
  MeshBuilder mb;
  Part pt{k, b, mb};
  addTorso(pt, -0.16f, b.pantsTop, b.pantsEase - (waistShows ? 0.0f : 0.004f), 0, true, 0, !waistShows,
           waistShows ? 0.94f : 0.0f);
  for (int side = 0; side < 2; ++side) addTrouserLeg(pt, side);
  return mb.finish(name, &k);
}

// Hairlines: the lowest latitude of the hair (degrees) by longitude from the front.
constexpr std::initializer_list<std::pair<float, float>> kMaleHairline = {
    {0, 30}, {20, 28}, {35, 21}, {55, 12}, {80, 7}, {100, 5}, {125, -16}, {150, -34}, {180, -42}};
constexpr std::initializer_list<std::pair<float, float>> kFemaleHairline = {
    {0, 27},   {15, 26},  {25, 21},   {35, 9},    {50, -18},
    {70, -40}, {90, -46}, {120, -50}, {150, -52}, {180, -54}};

MeshData makeShoes(const Skeleton& k) {
  MeshBuilder mb;
  const float sole = soleHeight(k);
  for (int side = 0; side < 2; ++side) addShoe(mb, k, side, sole);
  const Head male = headOf(k, maleShape());
  addHairCap(mb, male, k.bone[kHead], kMaleHairline, 0.012f, false);
  addFaceDetails(mb, k, male);
  return mb.finish("Shoes", &k);
}

MeshData makeScalp(const Skeleton& k) {
  MeshBuilder mb;
  addHairCap(mb, headOf(k, femaleShape()), k.bone[kHead], kFemaleHairline, 0.017f, true);
  return mb.finish("Scalp", &k);
}

MeshData makeHair(const Skeleton& k) {
  MeshBuilder mb;
  addHairCurtain(mb, k);
  return mb.finish("Hair", &k);
}

MeshData makeEye() {
  MeshBuilder mb;
  std::vector<float> lats;
  for (float a = -75; a < 89; a += 15) lats.push_back(a);
  addRadialSurface(
      mb, {}, lats, 16, [](Vector3) { return kEyeRadius; }, Weights{});
  return mb.finish("Eye", nullptr);
}

// A round meditation cushion with a pleated side, its centre `offset` from its node, on a square
// mat of its own that lies on the ground: each seated figure has its cushion and its mat.
MeshData cushionMesh(Vector3 offset) {
  MeshBuilder mb;
  const float top = SeatGeometry::nodeBelowHips - SeatGeometry::hipsAboveSeat;
  const float bottom = top - SeatGeometry::cushionHeight;
  Loft l;
  l.segments = 36;
  const float edge = 0.035f;
  for (float u : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
    Ring r;
    r.centre = offset + Vector3{0, bottom + edge + (top - bottom - 2 * edge) * u, 0};
    ringFrame({0, 1, 0}, {0, 0, 1}, r.side, r.up);
    const float radius = 0.172f + 0.014f * std::sin(kPi * u);
    r.right = r.left = r.top = r.bottom = radius;
    l.rings.push_back(r);
  }
  l.startDome = l.endDome = edge;
  l.roundEdge = edge;
  l.bump = [](Vector3 p, Vector3 out) {
    const float side = 1 - std::fabs(out.y);
    return 0.0035f * std::cos(22 * std::atan2(p.z, p.x)) * side * side;
  };
  addLoft(mb, l);

  // The mat: under the cushion and the crossed legs, from the ground up to the cushion's bottom,
  // narrow enough that two seated figures side by side have a gap between their mats.
  const float ground = bottom - SeatGeometry::matHeight;
  const float round = 0.012f;
  Loft mat;
  mat.segments = 28;
  for (float y : {ground + round, bottom - round}) {
    Ring r;
    r.centre = Vector3{offset.x, y, offset.z + SeatGeometry::matForward};
    ringFrame({0, 1, 0}, {0, 0, 1}, r.side, r.up);
    r.right = r.left = SeatGeometry::matHalfWidth - round;
    r.top = r.bottom = SeatGeometry::matHalfDepth - round;
    r.power = 9;
    mat.rings.push_back(r);
  }
  mat.startDome = mat.endDome = round;
  mat.roundEdge = round;
  addLoft(mb, mat);
  return mb.finish("Seat", nullptr);
}

// Shows mesh `mesh` on node `n` (its drawable made when it has none) in `colour`, skinned to
// `bones` when there are any.
void putMesh(Scene& scene, Node n, int mesh, Colour colour, const std::vector<NodeData*>& bones) {
  if (!n) return;
  DrawableData& d = n.drawable() ? *n.drawable().data() : scene.addDrawable(n);
  d.kind = MeshKind::Mesh;
  d.mesh = mesh;
  d.material.colour = colour;
  d.bones = bones;
}

}  // namespace

Node findBelow(Node n, std::string_view name) {
  for (int i = 0; i < n.childCount(); ++i) {
    Node c = n.child(i);
    if (c.name() == name) return c;
    if (Node d = findBelow(c, name)) return d;
  }
  return {};
}

FigureBodyMeshes makeFigureBodyMeshes(Node figure) {
  const Skeleton k = readSkeleton(figure);
  FigureBodyMeshes out;
  out.bones = k.bones;
  if (!k.has(kHips) || !k.has(kHead) || !k.has(kLArm) || !k.has(kRArm) || !k.has(kLFoot) || !k.has(kRFoot))
    return out;
  const BodyShape& m = maleShape();
  const BodyShape& f = femaleShape();
  out.meshes = {makeBody(k, m, "MaleBody"),           makePants(k, m, "MalePants", false),
                makeShirt(k, m, "MaleShirt", false),  makeShoes(k),
                makeBody(k, f, "FemaleBody"),         makePants(k, f, "FemalePants", true),
                makeShirt(k, f, "FemaleShirt", true), makeScalp(k)};
  out.colours = {BodyColours::maleSkin,    BodyColours::maleTrousers, BodyColours::maleShirt,
                 BodyColours::shoes,       BodyColours::femaleSkin,   BodyColours::femaleTrousers,
                 BodyColours::femaleShirt, BodyColours::femaleHair};
  out.hair = makeHair(k);
  out.eye = makeEye();
  return out;
}

void buildFigureBodies(Scene& scene, Node figure) {
  FigureBodyMeshes made = makeFigureBodyMeshes(figure);
  if (made.meshes[0].positions.empty()) return;
  for (int i = 0; i < 8; ++i)
    putMesh(scene, figure.child(2 + i), scene.addMesh(std::move(made.meshes[i])), made.colours[i],
            made.bones);
  Node head = figure.child(0).child(0).child(0).child(3).child(0).child(2).child(0);
  putMesh(scene, head.child(0), scene.addMesh(std::move(made.hair)), BodyColours::femaleHair, made.bones);
  const int eyeMesh = scene.addMesh(std::move(made.eye));
  for (int e = 1; e <= 2; ++e) putMesh(scene, head.child(e), eyeMesh, BodyColours::eye, {});
}

std::vector<SolePoint> solePoints(Node figure) {
  const Skeleton k = readSkeleton(figure);
  std::vector<SolePoint> out;
  const float ground = restGroundHeight(figure);
  for (int side = 0; side < 2; ++side) {
    const Role foot = side ? kRFoot : kLFoot, ball = side ? kRBall : kLBall, toe = side ? kRToeEnd : kLToeEnd;
    if (!k.has(foot) || !k.has(ball)) continue;
    const Vector3 a = k.p(foot), bl = k.p(ball);
    const Vector3 axis = Vector3{bl.x - a.x, 0, bl.z - a.z}.normalized();
    const Vector3 tip = k.node[toe] ? k.p(toe) : bl + axis * 0.07f;
    const Vector3 heel = Vector3{a.x, ground, a.z} + axis * -0.07f;
    const Vector3 ballSole{bl.x, ground, bl.z};
    const Vector3 toeSole = Vector3{tip.x, ground, tip.z} + axis * 0.02f;
    out.push_back({k.node[foot], k.rot[foot].conjugate() * (heel - a)});
    out.push_back({k.node[ball], k.rot[ball].conjugate() * (ballSole - bl)});
    out.push_back({k.node[ball], k.rot[ball].conjugate() * (toeSole - bl)});
  }
  return out;
}

float restGroundHeight(Node figure) {
  const Skeleton k = readSkeleton(figure);
  if (!k.has(kLBall) || !k.has(kRBall)) return 0;
  return std::min(k.p(kLBall).y, k.p(kRBall).y) - kBallAboveGround;
}

MeshData makeSeatMesh() { return cushionMesh({0, 0, -0.05f}); }

MeshData makeBoxMesh() {
  // A singing bowl on the ground in front of the seated figures, its rim turned in.
  MeshBuilder mb;
  Loft l;
  l.segments = 32;
  const Vector3 at{0, 0, 0.78f};
  const struct {
    float y, radius;
  } profile[] = {{0.004f, 0.040f}, {0.012f, 0.056f}, {0.028f, 0.068f}, {0.046f, 0.074f}, {0.060f, 0.072f}};
  for (const auto& p : profile) {
    Ring r;
    r.centre = at + Vector3{0, p.y, 0};
    ringFrame({0, 1, 0}, {0, 0, 1}, r.side, r.up);
    r.right = r.left = r.top = r.bottom = p.radius;
    l.rings.push_back(r);
  }
  l.startDome = 0.004f;
  l.endLip = 0.86f;
  addLoft(mb, l);
  return mb.finish("Box", nullptr);
}

void buildSeatProps(Scene& scene, Node seat, Node seatb, Node box) {
  putMesh(scene, seat, scene.addMesh(makeSeatMesh()), BodyColours::seat, {});
  // The second seat's driver keeps it 1 cm lower and 7 cm further forward than the first: its
  // cushion is built that much higher and further back so the two look alike.
  putMesh(scene, seatb, scene.addMesh(cushionMesh({0, 0.01f, -0.12f})), BodyColours::seat, {});
  putMesh(scene, box, scene.addMesh(makeBoxMesh()), BodyColours::box, {});
}

}  // namespace cr

#include "platform/Framing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "platform/Scene.h"

namespace cr {

namespace {

constexpr float kNearestDepth = 0.3f;  // bones closer than this to the camera are not framed
constexpr float kFarthest = 60.f;      // nor those further off (a figure parked out of sight)
constexpr float kBodyAroundBone = 0.13f;
constexpr float kHeadAroundBone = 0.22f;  // the head bone is at the jaw; the crown and hair above it
constexpr float kHandAroundBone = 0.19f;  // the wrist; the fingers beyond it
constexpr size_t kSkeletonBones = 10;     // a figure's skeleton has at least this many bones
constexpr float kMinFovY = 28, kMaxFovY = 80;
constexpr float kEaseSeconds = 1.2f;  // the lens covers about 63 % of the way to its goal in this time
constexpr float kQuickEaseSeconds = 0.25f;  // when the figures give way to a card, or come back
constexpr float kQuickSeconds = 1.0f;       // how long that quicker pace lasts
constexpr float kLeastRoom = 0.3f;          // the narrowest strip, of the picture's width, figures move to
constexpr float kRoomMargin = 0.015f;       // kept between the figures' strip and the card

float padOf(const std::string& bone) {
  if (bone == "Head") return kHeadAroundBone;
  if (bone == "LeftHand" || bone == "RightHand") return kHandAroundBone;
  return kBodyAroundBone;
}

}  // namespace

FigureExtent figureExtent(const Scene& scene, Vector3 camPos, Quaternion camRot) {
  FigureExtent e;
  const Quaternion toView = camRot.normalized().conjugate();
  std::array<const NodeData*, 8> seen{};  // the figures' meshes share one bone list: frame each once
  size_t seenCount = 0;
  for (const auto& n : scene.nodes()) {
    const DrawableData* d = n->drawable.get();
    if (!d || !d->visible || d->kind != MeshKind::Mesh || d->bones.size() < kSkeletonBones) continue;
    if (!Node(n.get()).activeInHierarchy()) continue;
    const NodeData* first = d->bones.front();
    if (std::find(seen.begin(), seen.begin() + seenCount, first) != seen.begin() + seenCount) continue;
    if (seenCount < seen.size()) seen[seenCount++] = first;
    for (NodeData* b : d->bones) {
      const Node bone(b);
      const Vector3 v = toView * (bone.position() - camPos);
      if (v.z < kNearestDepth || v.length() > kFarthest) continue;
      const float pad = padOf(bone.name()) / v.z;
      const float x = v.x / v.z, y = v.y / v.z;
      if (e.empty) {
        e = {false, x - pad, x + pad, y - pad, y + pad};
        continue;
      }
      e.left = std::min(e.left, x - pad);
      e.right = std::max(e.right, x + pad);
      e.bottom = std::min(e.bottom, y - pad);
      e.top = std::max(e.top, y + pad);
    }
  }
  return e;
}

namespace {

// The lens that frames `e` in the strip of the picture from `left` to `right` (fractions of its
// width), in the band between the toolbar and the captions.
Lens framedIn(const FigureExtent& e, float sceneFovY, float aspect, float left, float right) {
  Lens lens;
  lens.fovY = sceneFovY;
  if (e.empty || !(aspect > 0)) return lens;
  // The band in normalised device units (-1 bottom .. 1 top) and the half-height of the view in
  // tangent units that fits the figures into it, tall or wide.
  const float bandHeight = 2 * (FrameBand::top - FrameBand::bottom);
  const float bandMiddle = FrameBand::top + FrameBand::bottom - 1;
  const float byHeight = (e.top - e.bottom) / (FrameBand::fill * bandHeight);
  const float byWidth = (e.right - e.left) / (2 * FrameBand::fillWidth * aspect * (right - left));
  const float half = std::clamp(std::max(byHeight, byWidth), std::tan(0.5f * kMinFovY * kDegToRad),
                                std::tan(0.5f * kMaxFovY * kDegToRad));
  lens.fovY = 2 * std::atan(half) * kRadToDeg;
  const float midX = 0.5f * (e.left + e.right), midY = 0.5f * (e.bottom + e.top);
  lens.shift = {left + right - 1 - midX / (half * aspect), bandMiddle - midY / half};
  return lens;
}

// Whether the figures framed by `lens` lie under `area`.
bool under(const FigureExtent& e, const Lens& lens, float aspect, const PictureArea& area) {
  const float half = std::tan(0.5f * lens.fovY * kDegToRad);
  auto across = [&](float x) { return 0.5f * (x / (half * aspect) + lens.shift.x + 1); };
  auto up = [&](float y) { return 0.5f * (y / half + lens.shift.y + 1); };
  return across(e.left) < area.right && across(e.right) > area.left && up(e.bottom) < area.top &&
         up(e.top) > area.bottom;
}

// The strip the figures move to beside `area`: the wider side's; empty (right <= left) when
// neither is wide enough.
std::pair<float, float> roomBeside(const PictureArea& area) {
  const float leftSide = area.left - kRoomMargin, rightSide = 1 - area.right - kRoomMargin;
  if (std::max(leftSide, rightSide) < kLeastRoom) return {0, 0};
  if (leftSide >= rightSide) return {0, leftSide};
  return {1 - rightSide, 1};
}

// The lens that frames `e` clear of `giveWayTo` where it can; `gaveWay` says whether it did.
Lens framedClearOf(const FigureExtent& e, float sceneFovY, float aspect, const PictureArea& giveWayTo,
                   bool& gaveWay) {
  gaveWay = false;
  const Lens whole = framedIn(e, sceneFovY, aspect, 0, 1);
  if (e.empty || giveWayTo.empty() || !under(e, whole, aspect, giveWayTo)) return whole;
  const auto [left, right] = roomBeside(giveWayTo);
  if (!(right > left)) return whole;
  gaveWay = true;
  return framedIn(e, sceneFovY, aspect, left, right);
}

}  // namespace

Lens framedLens(const FigureExtent& e, float sceneFovY, float aspect, const PictureArea& giveWayTo) {
  bool gaveWay = false;
  return framedClearOf(e, sceneFovY, aspect, giveWayTo, gaveWay);
}

Lens Framing::update(const Scene& scene, Vector3 camPos, Quaternion camRot, float sceneFovY, float aspect,
                     double seconds, const PictureArea& giveWayTo) {
  bool gaveWay = false;
  const Lens goal = framedClearOf(figureExtent(scene, camPos, camRot), sceneFovY, aspect, giveWayTo, gaveWay);
  const double dt = std::clamp(seconds - last_, 0.0, 0.25);
  last_ = seconds;
  if (gaveWay != gaveWay_) quick_ = kQuickSeconds;
  gaveWay_ = gaveWay;
  if (!started_) {
    started_ = true;
    quick_ = 0;
    return lens_ = goal;
  }
  const float pace = quick_ > 0 ? kQuickEaseSeconds : kEaseSeconds;
  quick_ = std::max(0.0f, quick_ - static_cast<float>(dt));
  const float k = 1 - std::exp(-static_cast<float>(dt) / pace);
  lens_.fovY += (goal.fovY - lens_.fovY) * k;
  lens_.shift.x += (goal.shift.x - lens_.shift.x) * k;
  lens_.shift.y += (goal.shift.y - lens_.shift.y) * k;
  return lens_;
}

}  // namespace cr

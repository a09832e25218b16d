// Keyframed animation clips: per bone, local rotations (and optionally local positions) at times.
// Clips are readable data built by the scene; the animator samples them and writes the pose to the
// bones under its figure, matched by bone name.
#pragma once

#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/Owned.h"

namespace cr {

struct BoneKey {
  float time = 0;         // seconds from the clip's start
  Quaternion rotation{};  // local rotation of the bone
};

struct PositionKey {
  float time = 0;
  Vector3 position{};  // local position of the bone (the hips: the figure's height and sway)
};

struct BoneTrack {
  std::string bone;  // the bone node's name
  std::vector<BoneKey> rotations;
  std::vector<PositionKey> positions;
};

struct AnimationClip {
  std::string name;
  float length = 1.0f;  // seconds
  bool loop = true;
  std::vector<BoneTrack> tracks;
};
using ClipRef = Shared<const AnimationClip>;

}  // namespace cr

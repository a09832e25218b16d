/*
 * Runs a state machine over named parameters and turns the current state's clip into local
 * rotations and positions on scene nodes. Adding parameters, states or transitions, or changing a
 * clip, sets bindDirty_; the next play or update then calls bind, which resolves names to indices
 * for condition tests and sampling. A step follows transitions, runs the per-frame hooks, advances
 * time and writes the pose, in that order. A fade blends from a snapshot taken on entry towards a
 * target rebuilt from the rest pose at each step.
 */
#include "platform/Animator.h"

#include <cmath>

#include "platform/Scene.h"
#include "platform/Trace.h"

namespace cr {

namespace {

Quaternion slerp(Quaternion a, Quaternion b, float t) {
  float d = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  if (d < 0) {  // the shorter way round
    b = {-b.x, -b.y, -b.z, -b.w};
    d = -d;
  }
  float wa, wb;
  if (d > 0.9995f) {  // nearly the same: a normalised lerp is exact enough and stable
    wa = 1 - t;
    wb = t;
  } else {
    // Below the cut-off theta is at least about 1.8 degrees, which keeps the divisor s off zero.
    // With d = 0 and t = 0.5, theta is 90 degrees and both weights are about 0.707.
    const float theta = std::acos(d);
    const float s = std::sin(theta);
    wa = std::sin((1 - t) * theta) / s;
    wb = std::sin(t * theta) / s;
  }
  return Quaternion{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}
      .normalized();
}

// The key segment [k, k + 1] holding time t, for keys sorted by time; k = -1 before the first key
// and k = size - 1 from the last key on.
template <class Keys>
int segment(const Keys& keys, float t, float& u) {
  const int n = static_cast<int>(keys.size());
  u = 0;
  // Reads the first key unchecked, so keys must not be empty; writePose tests that before it
  // samples.
  if (t <= keys[0].time) return -1;
  for (int k = 0; k + 1 < n; ++k)
    if (t < keys[k + 1].time) {
      // Keys at 0, 0.5 and 1 with t = 0.75 give k = 1 and u = 0.25 / 0.5 = 0.5.
      const float span = keys[k + 1].time - keys[k].time;
      u = span > 0 ? (t - keys[k].time) / span : 0;
      return k;
    }
  return n - 1;
}

Quaternion sampleRotation(const std::vector<BoneKey>& keys, float t) {
  float u;
  const int k = segment(keys, t, u);
  // Outside the keyed range the nearest end key is held; a looping clip does not blend its last
  // key into its first.
  if (k < 0) return keys.front().rotation;
  if (k + 1 >= static_cast<int>(keys.size())) return keys.back().rotation;
  return slerp(keys[k].rotation, keys[k + 1].rotation, u);
}

Vector3 samplePosition(const std::vector<PositionKey>& keys, float t) {
  float u;
  const int k = segment(keys, t, u);
  if (k < 0) return keys.front().position;
  if (k + 1 >= static_cast<int>(keys.size())) return keys.back().position;
  return Vector3::lerp(keys[k].position, keys[k + 1].position, u);
}

// Depth first, each child before its own subtree, so the first match in that order wins among
// equal names. The starting node itself is not tested.
NodeData* findBelow(NodeData* n, std::string_view name) {
  for (NodeData* c : n->children) {
    if (c->name == name) return c;
    if (NodeData* d = findBelow(c, name)) return d;
  }
  return nullptr;
}

}  // namespace

// ---- parameters ----

void Animator::addParam(std::string_view name, ParamType type, float defaultValue) {
  bindDirty_ = true;
  // A repeated name redefines the entry in place: its index stays, but its current value is
  // replaced by the new default.
  if (AnimatorParam* p = find(name)) {
    p->type = type;
    p->value = defaultValue;
    return;
  }
  params_.push_back({std::string(name), type, defaultValue});
}

const AnimatorParam* Animator::find(std::string_view name) const {
  for (const auto& p : params_)
    if (p.name == name) return &p;
  return nullptr;
}

AnimatorParam* Animator::find(std::string_view name) {
  for (auto& p : params_)
    if (p.name == name) return &p;
  return nullptr;
}

int Animator::getInteger(std::string_view name) const {
  const AnimatorParam* p = find(name);
  // The cast drops the fraction: a stored 2.7 reads as 2.
  return p ? static_cast<int>(p->value) : 0;
}

float Animator::getFloat(std::string_view name) const {
  const AnimatorParam* p = find(name);
  return p ? p->value : 0.0f;
}

bool Animator::getBool(std::string_view name) const {
  const AnimatorParam* p = find(name);
  return p && p->value != 0.0f;
}

void Animator::set(std::string_view name, float v) {
  AnimatorParam* p = find(name);
  if (!p) return;
  // Writing the value already held stops here, so the trace records changes only.
  if (p->value == v) return;
  p->value = v;
  if (trace_) {
    if (auto e = trace_->event("param")) {
      e.str("node", owner_ ? std::string_view(owner_->name) : std::string_view()).str("name", name);
      if (p->type == ParamType::Bool)
        e.boolean("value", v != 0.0f);
      else
        e.num("value", v);
    }
  }
}

void Animator::setInteger(std::string_view name, int v) { set(name, static_cast<float>(v)); }
void Animator::setFloat(std::string_view name, float v) { set(name, v); }
void Animator::setBool(std::string_view name, bool v) { set(name, v ? 1.0f : 0.0f); }

// ---- the graph ----

int Animator::addState(std::string_view name, ClipRef clip, float speed) {
  AnimatorState s;
  s.name = std::string(name);
  s.clip = std::move(clip);
  s.speed = speed;
  states_.push_back(std::move(s));
  bindDirty_ = true;
  return static_cast<int>(states_.size()) - 1;
}

int Animator::findState(std::string_view name) const {
  for (int i = 0; i < stateCount(); ++i)
    if (states_[i].name == name) return i;
  return -1;
}

void Animator::setClip(int state, ClipRef clip) {
  if (state < 0 || state >= stateCount()) return;
  states_[state].clip = std::move(clip);
  // The state's trackBones still follow the old clip's tracks until the next bind rebuilds them.
  bindDirty_ = true;
}

void Animator::addHook(int state, std::string_view name, Owned<StateHook> hook) {
  if (state < 0 || state >= stateCount()) return;
  states_[state].hooks.push_back({std::string(name), std::move(hook)});
}

int Animator::instantiateHooks(const HookFactory& make) {
  int missing = 0;
  for (auto& s : states_)
    for (auto& slot : s.hooks) {
      // Objects already present are kept, so this can be called again with another factory. With
      // an empty factory it just counts the empty slots.
      if (!slot.hook && make) slot.hook = make(slot.name);
      missing += slot.hook == nullptr;
    }
  return missing;
}

int Animator::addTransition(int from, int to, std::vector<Condition> conditions, float exitTime,
                            float duration) {
  // kAnyState is -1, so with three states `from` may be -1 to 2 and `to` 0 to 2.
  if (to < 0 || to >= stateCount() || from < kAnyState || from >= stateCount()) return -1;
  transitions_.push_back({from, to, std::move(conditions), exitTime, duration});
  const int i = static_cast<int>(transitions_.size()) - 1;
  if (from == kAnyState)
    anyStateTransitions_.push_back(i);
  else
    states_[from].transitions.push_back(i);
  bindDirty_ = true;
  return i;
}

std::string_view Animator::currentStateName() const {
  return current_ >= 0 ? std::string_view(states_[current_].name) : std::string_view();
}

float Animator::normalizedTime() const {
  if (current_ < 0) return 0;
  const ClipRef& c = states_[current_].clip;
  // A state without a clip, or with a clip of no length, counts as one second long. The result is
  // not wrapped: 3 seconds into a looping 2-second clip gives 1.5, so an exit time once reached
  // stays reached.
  const float length = c && c->length > 0 ? c->length : 1.0f;
  return stateTime_ / length;
}

// ---- binding ----

int Animator::boneIndex(std::string_view name) {
  // A bone already bound keeps its entry, and with it the rest pose taken before animation moved
  // it. Reading the rest pose again on a rebind would capture an animated one.
  for (int i = 0; i < static_cast<int>(bones_.size()); ++i)
    if (bones_[i]->name == name) return i;
  NodeData* n = owner_ ? findBelow(owner_, name) : nullptr;
  if (!n) return -1;
  bones_.push_back(n);
  restRot_.push_back(n->localRotation);
  restPos_.push_back(n->localPosition);
  return static_cast<int>(bones_.size()) - 1;
}

void Animator::bind() {
  bindDirty_ = false;
  for (auto& t : transitions_)
    for (auto& c : t.conditions) {
      // Cleared first, so a condition whose parameter is not found keeps -1 and fails in holds.
      c.paramIndex = -1;
      for (int i = 0; i < static_cast<int>(params_.size()); ++i)
        if (params_[i].name == c.param) c.paramIndex = i;
    }
  for (auto& s : states_) {
    s.trackBones.clear();
    if (s.clip)
      for (const auto& track : s.clip->tracks) s.trackBones.push_back(boneIndex(track.bone));
  }
  // Counted after all the tracks are resolved, because boneIndex may append bones.
  const size_t n = bones_.size();
  fromRot_.resize(n);
  targetRot_.resize(n);
  fromPos_.resize(n);
  targetPos_.resize(n);
  for (size_t b = 0; b < n; ++b) {
    fromRot_[b] = bones_[b]->localRotation;
    fromPos_[b] = bones_[b]->localPosition;
  }
}

// ---- stepping ----

bool Animator::holds(const AnimatorTransition& t) const {
  if (t.exitTime >= 0 && normalizedTime() < t.exitTime) return false;
  for (const Condition& c : t.conditions) {
    if (c.paramIndex < 0) return false;
    const float v = params_[c.paramIndex].value;
    switch (c.mode) {
      case ConditionMode::Equals:
        if (v != c.threshold) return false;
        break;
      case ConditionMode::NotEqual:
        if (v == c.threshold) return false;
        break;
      case ConditionMode::Greater:
        if (!(v > c.threshold)) return false;
        break;
      case ConditionMode::Less:
        if (!(v < c.threshold)) return false;
        break;
      case ConditionMode::True:
        if (v == 0.0f) return false;
        break;
      case ConditionMode::False:
        if (v != 0.0f) return false;
        break;
    }
  }
  return true;
}

int Animator::readyTransition() const {
  // Transitions from any state first (never into the state already running), then the state's own,
  // each in the order they were added.
  for (int i : anyStateTransitions_)
    if (transitions_[i].to != current_ && holds(transitions_[i])) return i;
  // A state's own transition may lead back to itself; that restarts it, with its exit and entry
  // hooks.
  for (int i : states_[current_].transitions)
    if (holds(transitions_[i])) return i;
  return -1;
}

void Animator::enter(int state, float fade) {
  // Exit hooks run while current_ and stateTime_ still describe the old state; entry hooks below
  // see the new state at time zero.
  if (current_ >= 0)
    for (auto& slot : states_[current_].hooks)
      if (slot.hook) slot.hook->onExit(*this);
  // The cross-fade starts from the pose as it stands, itself perhaps half-way through a fade.
  for (size_t b = 0; b < bones_.size(); ++b) {
    fromRot_[b] = bones_[b]->localRotation;
    fromPos_[b] = bones_[b]->localPosition;
  }
  current_ = state;
  stateTime_ = 0;
  fadeTime_ = 0;
  fadeDuration_ = fade;
  for (auto& slot : states_[current_].hooks)
    if (slot.hook) slot.hook->onEnter(*this);
}

void Animator::play(int state, float fade) {
  if (state < 0 || state >= stateCount()) return;
  // Must come before enter, which writes the snapshot arrays for each bound bone.
  if (bindDirty_) bind();
  enter(state, fade);
}

void Animator::update(float frameTime) {
  frameTime_ = frameTime;
  if (states_.empty()) return;
  if (bindDirty_) bind();
  // An out-of-range default falls back to state 0. After an earlier play, current_ is already set
  // and the default is not entered.
  if (current_ < 0) enter(default_ >= 0 && default_ < stateCount() ? default_ : 0, 0);
  // The limit ends a cycle of states whose conditions all hold. Each entry resets stateTime_, so a
  // transition with a positive exit time cannot fire straight after it.
  for (int n = 0; n < kMaxTransitionsPerStep; ++n) {
    const int t = readyTransition();
    if (t < 0) break;
    enter(transitions_[t].to, transitions_[t].duration);
  }
  for (auto& slot : states_[current_].hooks)
    if (slot.hook) slot.hook->onUpdate(*this);
  // Speed scales the clip's time but not the fade: a 0.1-second frame at speed 2 adds 0.2 here and
  // 0.1 to fadeTime_.
  stateTime_ += frameTime * states_[current_].speed;
  fadeTime_ += frameTime;
  writePose();
}

void Animator::writePose() {
  const size_t n = bones_.size();
  if (n == 0) return;
  // Starting from rest returns bones the current clip does not move to their rest pose, instead of
  // leaving them where the previous state put them.
  for (size_t b = 0; b < n; ++b) {
    targetRot_[b] = restRot_[b];
    targetPos_[b] = restPos_[b];
  }
  const AnimatorState& s = states_[current_];
  if (s.clip && !s.clip->tracks.empty()) {
    const AnimationClip& clip = *s.clip;
    const float length = clip.length > 0 ? clip.length : 1.0f;
    // At 5 seconds, a 2-second clip is sampled at 1 when it loops and held at 2 when it does not.
    const float t = clip.loop ? std::fmod(stateTime_, length) : (stateTime_ < length ? stateTime_ : length);
    for (size_t i = 0; i < clip.tracks.size() && i < s.trackBones.size(); ++i) {
      const int b = s.trackBones[i];
      if (b < 0) continue;
      const BoneTrack& track = clip.tracks[i];
      if (!track.rotations.empty()) targetRot_[b] = sampleRotation(track.rotations, t);
      if (!track.positions.empty()) targetPos_[b] = samplePosition(track.positions, t);
    }
  }
  // A 0.25-second fade is at weight 0.2 after 0.05 seconds. A zero duration gives 1 without
  // dividing, so the new pose applies at once.
  const float w = fadeDuration_ > 0 && fadeTime_ < fadeDuration_ ? fadeTime_ / fadeDuration_ : 1.0f;
  for (size_t b = 0; b < n; ++b) {
    if (w >= 1.0f) {
      bones_[b]->localRotation = targetRot_[b];
      bones_[b]->localPosition = targetPos_[b];
    } else {
      bones_[b]->localRotation = slerp(fromRot_[b], targetRot_[b], w);
      bones_[b]->localPosition = Vector3::lerp(fromPos_[b], targetPos_[b], w);
    }
  }
}

std::string Animator::describe() const {
  return std::string(owner_ ? owner_->name : std::string()) + " (Animator)";
}

}  // namespace cr

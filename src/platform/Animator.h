// A figure's animation state machine: named int / float / bool parameters with defaults, states
// with a clip, a speed and hooks, and transitions with conditions on the parameters and an optional
// exit time. Hooks are called on entry, each frame while the state runs, and on exit, with the
// animator that runs them. The current state's clip is sampled every step and its pose written to
// the bones under the animator's node (matched by node name), cross-fading from the previous pose
// for the transition's duration.
//
// The graph (parameters, states, transitions) is data that the scene builds; the hooks are named in
// the graph and their objects made by whoever owns the hook classes (instantiateHooks). A step
// allocates nothing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/AnimationClip.h"
#include "platform/Callback.h"
#include "platform/Math.h"
#include "platform/Owned.h"

namespace cr {

class Trace;
struct NodeData;

enum class ParamType { Int, Float, Bool };

struct AnimatorParam {
  std::string name;
  ParamType type = ParamType::Int;
  float value = 0;  // ints and bools are held exactly in a float
};

class Animator;

// Base of the animation-state hooks. One hook object belongs to one state of one animator.
class StateHook {
 public:
  virtual ~StateHook() = default;
  virtual void onEnter(Animator&) {}
  virtual void onUpdate(Animator&) {}
  virtual void onExit(Animator&) {}
};

enum class ConditionMode { Equals, NotEqual, Greater, Less, True, False };

// One test of a transition on a parameter. A condition on a parameter the animator does not have
// never holds.
struct Condition {
  std::string param;
  ConditionMode mode = ConditionMode::Equals;
  float threshold = 0;
  int paramIndex = -1;  // resolved by the animator

  static Condition equals(std::string_view p, float v) { return {std::string(p), ConditionMode::Equals, v}; }
  static Condition notEqual(std::string_view p, float v) {
    return {std::string(p), ConditionMode::NotEqual, v};
  }
  static Condition greater(std::string_view p, float v) {
    return {std::string(p), ConditionMode::Greater, v};
  }
  static Condition less(std::string_view p, float v) { return {std::string(p), ConditionMode::Less, v}; }
  static Condition isTrue(std::string_view p) { return {std::string(p), ConditionMode::True, 0}; }
  static Condition isFalse(std::string_view p) { return {std::string(p), ConditionMode::False, 0}; }
};

constexpr float kDefaultCrossFadeSeconds = 0.25f;

struct AnimatorTransition {
  int from = -1;  // a state index, or Animator::kAnyState
  int to = 0;
  std::vector<Condition> conditions;  // all must hold
  float exitTime = -1;  // normalised time of the source state from which it may fire; < 0: any time
  float duration = kDefaultCrossFadeSeconds;  // seconds of cross-fade into the new state's pose
};

// A hook named by the graph; `hook` is empty until instantiateHooks (or addHook) provides it.
struct HookSlot {
  std::string name;
  Owned<StateHook> hook;
};

struct AnimatorState {
  std::string name;
  ClipRef clip;
  float speed = 1.0f;
  std::vector<HookSlot> hooks;   // called in this order
  std::vector<int> transitions;  // indices of the transitions leaving this state, in added order
  std::vector<int> trackBones;   // per clip track: index into the animator's bones, -1 when absent
};

class Animator {
 public:
  static constexpr int kAnyState = -1;
  // Transitions that may follow each other within one step (a state passed through at once).
  static constexpr int kMaxTransitionsPerStep = 8;

  explicit Animator(NodeData* owner = nullptr) : owner_(owner) {}

  // Parameters. Reading an unknown name gives 0 / false; writing an unknown name does nothing.
  void addParam(std::string_view name, ParamType type, float defaultValue);
  int getInteger(std::string_view name) const;
  float getFloat(std::string_view name) const;
  bool getBool(std::string_view name) const;
  void setInteger(std::string_view name, int v);
  void setFloat(std::string_view name, float v);
  void setBool(std::string_view name, bool v);
  bool hasParam(std::string_view name) const { return find(name) != nullptr; }
  const std::vector<AnimatorParam>& params() const { return params_; }

  // The graph. States are numbered in the order they are added; the first is the default state
  // unless setDefaultState says otherwise.
  int addState(std::string_view name, ClipRef clip = {}, float speed = 1.0f);
  int findState(std::string_view name) const;  // -1 when absent
  int stateCount() const { return static_cast<int>(states_.size()); }
  const AnimatorState& state(int i) const { return states_[i]; }
  void setClip(int state, ClipRef clip);
  void setDefaultState(int state) { default_ = state; }
  // Adds a named hook slot to a state, with its object when given.
  void addHook(int state, std::string_view name, Owned<StateHook> hook = nullptr);
  // Makes the object of every hook slot that has none; `make` may return nothing for a name it
  // does not know. Returns the number of slots still without an object.
  using HookFactory = Callback<Owned<StateHook>(std::string_view name)>;
  int instantiateHooks(const HookFactory& make);
  int addTransition(int from, int to, std::vector<Condition> conditions, float exitTime = -1,
                    float duration = kDefaultCrossFadeSeconds);
  const std::vector<AnimatorTransition>& transitions() const { return transitions_; }

  // The state running now (-1 before the first step) and how far it has run.
  int currentState() const { return current_; }
  std::string_view currentStateName() const;
  float stateTime() const { return stateTime_; }  // seconds since entry, times the state's speed
  float normalizedTime() const;                   // stateTime over the clip's length

  // The frame time the current step runs with (hooks read it for their counts).
  float frameTime() const { return frameTime_; }

  // Goes into `state` now, as a transition would (exit hooks, then entry hooks), cross-fading for
  // `fade` seconds.
  void play(int state, float fade = 0);

  // One animation step: enter the default state on the first step, follow the transitions whose
  // conditions hold (exit hooks of the old state, then entry hooks of the new one), call the
  // per-frame hooks, advance the clip and write the pose.
  void update(float frameTime);

  void setTrace(Trace* t) { trace_ = t; }
  NodeData* owner() const { return owner_; }
  std::string describe() const;

 private:
  const AnimatorParam* find(std::string_view name) const;
  AnimatorParam* find(std::string_view name);
  void set(std::string_view name, float v);
  void bind();
  int boneIndex(std::string_view name);
  bool holds(const AnimatorTransition& t) const;
  int readyTransition() const;
  void enter(int state, float fade);
  void writePose();

  NodeData* owner_ = nullptr;
  std::vector<AnimatorParam> params_;
  float frameTime_ = 0;
  Trace* trace_ = nullptr;

  std::vector<AnimatorState> states_;
  std::vector<AnimatorTransition> transitions_;
  std::vector<int> anyStateTransitions_;
  int default_ = 0;
  int current_ = -1;
  float stateTime_ = 0;
  float fadeTime_ = 0, fadeDuration_ = 0;
  bool bindDirty_ = true;

  // The bones any state's clip moves, with their rest pose (taken when first bound), the pose at
  // the start of the running cross-fade, and the target pose of this step.
  std::vector<NodeData*> bones_;
  std::vector<Quaternion> restRot_, fromRot_, targetRot_;
  std::vector<Vector3> restPos_, fromPos_, targetPos_;
};

}  // namespace cr

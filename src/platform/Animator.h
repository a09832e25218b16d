// A figure's animation state machine: named int / float / bool parameters with defaults, states
// with a clip, a speed and hooks, and transitions with conditions on the parameters. Hooks are
// called on entry, each frame while the state runs, and on exit, with the animator that runs them.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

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

class Animator {
 public:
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

  // The frame time the current step runs with (hooks read it for their counts).
  float frameTime() const { return frameTime_; }

  // One animation step: transitions, hooks, clip time. Extended by the animation graph.
  void update(float frameTime);

  void setTrace(Trace* t) { trace_ = t; }
  NodeData* owner() const { return owner_; }
  std::string describe() const;

 private:
  const AnimatorParam* find(std::string_view name) const;
  AnimatorParam* find(std::string_view name);
  void set(std::string_view name, float v);

  NodeData* owner_ = nullptr;
  std::vector<AnimatorParam> params_;
  float frameTime_ = 0;
  Trace* trace_ = nullptr;
};

}  // namespace cr

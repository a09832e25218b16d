#include "platform/Animator.h"

#include <cmath>

#include "platform/Scene.h"
#include "platform/Trace.h"

namespace cr {

void Animator::addParam(std::string_view name, ParamType type, float defaultValue) {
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

void Animator::update(float frameTime) { frameTime_ = frameTime; }

std::string Animator::describe() const {
  return std::string(owner_ ? owner_->name : std::string()) + " (Animator)";
}

}  // namespace cr

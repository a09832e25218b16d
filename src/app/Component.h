// Base of every scene component. A component sits on a scene object named after its class (or the
// name the host table gives it) and reaches every other component through the App.
#pragma once

#include <algorithm>
#include <string_view>

#include "app/App.h"
#include "platform/Scene.h"

namespace cr {

class Component {
 public:
  // Takes its scene object and joins the App's list of built components.
  Component(App& a, std::string_view className)
      : app(a), hostKey_(className), node_(a.platform.scene.findHost(className)) {
    app.built_.push_back(this);
  }
  virtual ~Component() {
    auto& built = app.built_;
    built.erase(std::remove(built.begin(), built.end(), this), built.end());
  }
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  // The start-up step of a component that has none; a component with one hides this.
  void start() {}

  // The scene object carrying this component; empty when the scene has none.
  Node gameObject() const { return node_; }
  // The name the component asked its scene object by (the host table maps it to the object's own
  // name where the two differ).
  std::string_view hostKey() const { return hostKey_; }

 protected:
  App& app;

 private:
  std::string_view hostKey_;  // always a string literal or a static table's entry
  Node node_;
};

}  // namespace cr

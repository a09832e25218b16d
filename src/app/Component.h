// Base of every scene component. A component sits on a scene object named after its class (or the
// name the host table gives it) and reaches every other component through the App.
#pragma once

#include <string_view>

#include "platform/Scene.h"

namespace cr {

class App;

class Component {
 public:
  Component(App& app, std::string_view className);
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  // The start-up step of a component that has none; a component with one hides this.
  void start() {}

  // The scene object carrying this component; empty when the scene has none.
  Node gameObject() const { return node_; }

 protected:
  App& app;

 private:
  Node node_;
};

}  // namespace cr

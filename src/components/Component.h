// Base of every scene component. A component sits on the scene object found by the name it asks by
// (or the name the host table gives for it) and reaches the components it works with through the
// parts of its layer, which the App hands it when it builds it (components/FloorParts.h).
#pragma once

#include <string_view>
#include <vector>

#include "components/FloorParts.h"
#include "platform/Scene.h"

namespace cr {

class Component {
 public:
  // Takes its scene object and joins the list of built components.
  Component(FloorParts& parts, std::string_view className)
      : built_(parts.built), hostKey_(className), node_(parts.platform.scene.findHost(className)) {
    built_.push_back(this);
  }
  virtual ~Component();  // leaves the list of built components
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  // The start-up step of a component that has none; a component with one hides this.
  void start() {}

  // The scene object carrying this component; empty when the scene has none.
  Node gameObject() const { return node_; }
  // The name the component asked its scene object by (the host table maps it to the object's own
  // name where the two differ).
  std::string_view hostKey() const { return hostKey_; }

 private:
  std::vector<const Component*>& built_;
  std::string_view hostKey_;  // always a string literal or a static table's entry
  Node node_;
};

// A component of the layer whose parts are `Parts`: it reaches its own layer and those below it as
// `app.<member>`, and nothing above.
template <class Parts>
class LayerComponent : public Component {
 public:
  LayerComponent(Parts& parts, std::string_view className) : Component(parts, className), app(parts) {}

 protected:
  Parts& app;
};

}  // namespace cr

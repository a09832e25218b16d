// Base of every scene component. A component sits on the scene object found by the name it asks by
// (or the name the host table gives for it) and keeps the collaborators it works with in its own
// `Uses`: a struct of references, declared in the component's header over forward declarations,
// which the App binds from its own parts when it builds the component (app/AppParts.h). Every
// `Uses` extends the component site: the platform and the list of built components.
#pragma once

#include <string_view>
#include <vector>

#include "platform/Platform.h"
#include "platform/Scene.h"

namespace cr {

class Component;

// What every component is given, whatever else it uses.
struct ComponentSite {
  template <class From>
  explicit ComponentSite(From& s) : platform(s.platform), built(s.built) {}

  Platform& platform;
  std::vector<const Component*>& built;  // every component built, in the order it was built
};

class Component {
 public:
  using Uses = ComponentSite;  // what a component that uses nothing more is given

  // Takes its scene object and joins the list of built components.
  Component(const ComponentSite& site, std::string_view className)
      : app(site), built_(site.built), hostKey_(className), node_(site.platform.scene.findHost(className)) {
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

 protected:
  // The platform, reached as `app.platform`; a component that uses more declares its own `Uses`
  // and its own `app`, which hides this one.
  ComponentSite app;

 private:
  std::vector<const Component*>& built_;
  std::string_view hostKey_;  // always a string literal or a static table's entry
  Node node_;
};

}  // namespace cr

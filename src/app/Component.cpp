/*
 * Finds a component's scene object by its class name and keeps the App's built list matching the
 * components alive.
 */
#include "app/Component.h"

#include <algorithm>

#include "app/App.h"
#include "scene/HostNodes.h"

namespace cr {

Component::Component(App& a, std::string_view className)
    : app(a), node_(a.platform.scene.find(hostNodeName(className))) {
  app.built_.push_back(this);
}

Component::~Component() {
  auto& built = app.built_;
  built.erase(std::remove(built.begin(), built.end(), this), built.end());
}

}  // namespace cr

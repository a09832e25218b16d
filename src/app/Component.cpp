#include "app/Component.h"

#include "app/App.h"
#include "scene/HostNodes.h"

namespace cr {

Component::Component(App& a, std::string_view className)
    : app(a), node_(a.platform.scene.find(hostNodeName(className))) {}

}  // namespace cr

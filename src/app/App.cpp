#include "app/App.h"

#include "app/AppParts.h"
#include "app/ComponentHeaders.h"
#include "app/LayerLinks.h"
#include "components/AppConfig.h"
#include "scene/BuildScene.h"

namespace cr {

App::SceneBuilt::SceneBuilt(Platform& p, const AppConfig& c) {
  p.random.seed(c.seed);
  p.services.platform = c.platform;
  p.services.setScreen(c.screenWidth, c.screenHeight);
  p.resources.setRoot(c.assetsDir);
  buildScene(p, SceneConfig{c.platform, c.hmd, kStartPageColour});
  for (const std::string& name : c.withoutNodes)
    if (Node n = p.scene.find(name)) n.data()->name = "(left out) " + name;
}

struct App::Components {
  explicit Components(App& a)
      : links(*this), parts(a.platform, *a.config_, a.built_, *this) {}
  // What lower layers ask of higher ones; built before the parts, which hand it out.
  LayerLinks links;
  // Bound to the links and the members below before those are built (only addresses are taken).
  AppParts parts;
  // Each component is given its own collaborators, bound from the parts.
#define CR_COMPONENT(Type, member, ...) \
  ::cr::Type member{::cr::Type::Uses(parts) __VA_OPT__(, ) __VA_ARGS__};
#include "app/ComponentList.h"
#undef CR_COMPONENT
};

App::App(const AppConfig& c)
    : config_(makeOwned<const AppConfig>(c)),
      sceneBuilt_(platform, *config_),
      components_(makeOwned<Components>(*this))
#define CR_COMPONENT(Type, member, ...) , member(components_->member)
#include "app/ComponentList.h"
#undef CR_COMPONENT
{
}

App::~App() = default;

AppParts& App::parts() { return components_->parts; }
const AppParts& App::parts() const { return components_->parts; }

void App::start() {
  // In list order; the list says why each component stands where it does.
  Components& c = *components_;
  started_.reserve(built_.size());
#define CR_COMPONENT(Type, member, ...) \
  c.member.start();                     \
  started_.push_back(&c.member);
#include "app/ComponentList.h"
#undef CR_COMPONENT
}

void App::beginFrame(float unscaledSeconds) {
  platform.time.beginFrame(unscaledSeconds);
  platform.trace.setClock(platform.time.time(), platform.time.unscaledTime(), platform.time.frameCount());
}

void App::step() {
  // Per-frame steps, in list order.
  Components& c = *components_;
#define CR_FRAME_STEP(member, step) c.member.step();
#include "app/ComponentList.h"
#undef CR_FRAME_STEP

  // The animators step with the scaled frame time, calling their state hooks.
  const float dt = platform.time.deltaTime();
  for (NodeData* n : platform.scene.animatorNodes())
    if (Node(n).activeInHierarchy()) n->animator->update(dt);
  // The frame's transforms are final now: cache them for whoever draws or hit-tests it.
  platform.scene.updateWorldTransforms();

  // Audio runs in real time, whatever the time scale.
  platform.scene.advanceAudio(platform.time.unscaledDeltaTime());
  platform.input.endFrame();
}

}  // namespace cr

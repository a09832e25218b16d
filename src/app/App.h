// The App owns the platform services, the scene and one instance of every component. It sits above
// the subsystems: when it builds a component it binds the component's own `Uses` (the collaborators
// it works with, declared in its header) from the App's parts (app/AppParts.h), through which
// components reach each other (`app.narrator.sayFollow(n)`); there are no globals.
//
// The components are listed once, in app/ComponentList.h: that list makes the members below, the
// start-up order and the per-frame order. This header only declares the component classes, so
// including it does not pull in every component's header; a source that uses `app.cycle` includes
// "chakra/CentreCycle.h" itself.
#pragma once

#include <vector>

#include "platform/Owned.h"
#include "platform/Platform.h"

namespace cr {

struct AppConfig;
class Component;
struct AppParts;
#define CR_COMPONENT(Type, member, ...) class Type;
#include "app/ComponentList.h"
#undef CR_COMPONENT

class App {
 public:
  explicit App(const AppConfig& config);
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  // Runs every component's start-up step once, in list order.
  void start();
  // The two halves of a frame, which runFrame() (app/FrameLoop.h) runs with the frame's input
  // between them: the time step, then every component's per-frame step in list order, the
  // animators (with their state hooks), the scene's world transforms and audio.
  void beginFrame(float unscaledSeconds);
  void step();

  // Every component built over this App, in the order they were built, and the ones whose
  // start-up step has run, in the order it ran (tests check that the two agree).
  const std::vector<const Component*>& components() const { return built_; }
  const std::vector<const Component*>& started() const { return started_; }

  // What the App was built with (components/AppConfig.h).
  const AppConfig& config() const { return *config_; }

 private:
  Owned<const AppConfig> config_;

 public:
  Platform platform;

  // The parts of the top layer: every component, as the components themselves are given them.
  AppParts& parts();
  const AppParts& parts() const;

 private:
  // Builds the scene before any component looks up its scene object.
  struct SceneBuilt {
    SceneBuilt(Platform& p, const AppConfig& c);
  } sceneBuilt_;
  std::vector<const Component*> built_;
  std::vector<const Component*> started_;
  struct Components;  // the storage: one member per list entry, defined in App.cpp
  Owned<Components> components_;

 public:
  // One reference per component, into the storage above.
#define CR_COMPONENT(Type, member, ...) ::cr::Type& member;
#include "app/ComponentList.h"
#undef CR_COMPONENT
};

}  // namespace cr

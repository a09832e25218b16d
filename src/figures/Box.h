// A box drawn exactly while figure A sits.
#pragma once

#include "app/Component.h"
#include "platform/Scene.h"

namespace cr {

class Box : public Component {
 public:
  explicit Box(App& app) : Component(app, "Box") {}
  void start();
  void update();

  Drawable render;  // its own drawable
};

}  // namespace cr

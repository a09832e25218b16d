// A box drawn exactly while figure A sits.
#pragma once

#include "app/Component.h"
#include "platform/Scene.h"

namespace cr {

class SittingBox : public Component {
 public:
  explicit SittingBox(App& app) : Component(app, "Box") {}
  void start();
  void update();

  Drawable render;  // its own drawable
};

}  // namespace cr

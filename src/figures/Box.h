// A box drawn exactly while figure A sits.
#pragma once

#include "shell/ShellParts.h"
#include "platform/Scene.h"

namespace cr {

class Box : public ShellComponent {
 public:
  explicit Box(ShellParts& app) : ShellComponent(app, "Box") {}
  void start();
  void update();

  Drawable render;  // its own drawable
};

}  // namespace cr

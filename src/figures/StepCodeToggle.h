// A toggle that flips its own copy of the three-step cycle's code between 0 and 2. No other part of
// the program reads its fields.
#pragma once

#include "app/Component.h"
#include "platform/Scene.h"

namespace cr {

class MainFigureDriver;

class StepCodeToggle : public Component {
 public:
  explicit StepCodeToggle(App& app) : Component(app, "SreToggle") {}
  void start();
  void update() {}
  void changeQCode(bool ignored = false);

  int qCode = 0;
  bool reorg = false;
  int sreCode = 1;
  Toggle toggle_;
  Node avatar_;                        // "default_0", figure A
  MainFigureDriver* theScript = nullptr;  // figure A's driver
};

}  // namespace cr

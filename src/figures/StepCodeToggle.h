// A toggle that flips its own copy of the three-step cycle's code between 0 and 2. No other part of
// the program reads its fields.
#pragma once

#include "figures/FigureParts.h"
#include "platform/Scene.h"

namespace cr {

class MainFigureDriver;

class StepCodeToggle : public FigureComponent {
 public:
  explicit StepCodeToggle(FigureParts& app) : FigureComponent(app, "SreToggle") {}
  void start();
  void update() {}
  void changeQCode(bool ignored = false);

  int code() const { return qCode; }  // 0 or 2
  bool reorganising() const { return reorg; }
  void setReorganising(bool on) { reorg = on; }
  Node figure() const { return avatar_; }  // "default_0", figure A

 private:
  int qCode = 0;
  bool reorg = false;
  int sreCode = 1;
  Toggle toggle_;
  Node avatar_;                        // "default_0", figure A
  MainFigureDriver* theScript = nullptr;  // figure A's driver
};

}  // namespace cr

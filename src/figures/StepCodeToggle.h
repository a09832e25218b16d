// A toggle that flips its own copy of the three-step cycle's code between 0 and 2. No other part of
// the program reads its fields.
#pragma once

#include "platform/Component.h"
#include "platform/Scene.h"

namespace cr {

class MainFigureDriver;

class StepCodeToggle : public Component {
 public:
  // The collaborators it works with, bound by the App from its own.
  struct Uses : ComponentSite {
    template <class From>
    explicit Uses(From& s) : ComponentSite(s), mainFigure(s.mainFigure) {}
    MainFigureDriver& mainFigure;
  };

 protected:
  Uses app;

 public:
  explicit StepCodeToggle(const Uses& app) : Component(app, "SreToggle"), app(app) {}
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

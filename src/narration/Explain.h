// Stub: fields and operations that other components already use; filled in by its own subsystem.
#pragma once

#include <string>
#include <string_view>

#include "app/Component.h"
#include "platform/Math.h"

namespace cr {

class Explain : public Component {
 public:
  explicit Explain(App& app) : Component(app, "Explain") {}
  void start() {}
  void update() {}
  bool sayingIntro = false;
  bool showPanels = true;
  bool poseSaid = false;
  void chooseQuestion() {}
  void sayFollow(int) {}
  void sayMove() {}
  void saySway() {}
  void startIntro() {}
  void stopIntro() {}
  void sayCenter(int) {}
  void chakraTextIfAppropriate() {}
  void exerciseMantra() {}
  void showText(std::string_view) {}
  void stopSound() {}
  void playEnvSound() {}
};

}  // namespace cr

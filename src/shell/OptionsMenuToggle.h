// The options menu that the menu key toggles: the posture dropdown and the sky button.
#pragma once

#include "app/Component.h"

namespace cr {

class OptionsMenuToggle : public Component {
 public:
  explicit OptionsMenuToggle(App& app) : Component(app, "contextMenuCode") {}
  void start() { hide(); }
  void update();

  void show();
  void hide();

  bool menuOn = false;  // the options menu is shown
};

}  // namespace cr

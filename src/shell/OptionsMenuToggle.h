// The options menu that the menu key toggles: the posture dropdown and the sky button.
#pragma once

#include "shell/ShellParts.h"

namespace cr {

class OptionsMenuToggle : public ShellComponent {
 public:
  explicit OptionsMenuToggle(ShellParts& app) : ShellComponent(app, "contextMenuCode") {}
  void start() { hide(); }
  void update();

  void show();
  void hide();

  bool menuShown() const { return menuOn; }  // the options menu is shown

 private:
  bool menuOn = false;
};

}  // namespace cr

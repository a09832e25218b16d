// The options menu that the menu key toggles: the posture dropdown and the sky button.
#pragma once

#include "platform/Component.h"

namespace cr {

class CentreCycle;

class OptionsMenuToggle : public Component {
 public:
  // The collaborators it works with, bound by the App from its own.
  struct Uses : ComponentSite {
    template <class From>
    explicit Uses(From& s) : ComponentSite(s), cycle(s.cycle) {}
    CentreCycle& cycle;
  };

 protected:
  Uses app;

 public:
  explicit OptionsMenuToggle(const Uses& app) : Component(app, "contextMenuCode"), app(app) {}
  void start() { hide(); }
  void update();

  void show();
  void hide();

  bool menuShown() const { return menuOn; }  // the options menu is shown

 private:
  bool menuOn = false;
};

}  // namespace cr

// The exit-or-resume panel's exit button: closes the panel and quits the program.
#pragma once

#include "components/ButtonComponent.h"
#include "platform/Component.h"

namespace cr {

class ExitPanel;

class ExitButton : public ButtonComponent {
 public:
  // The collaborators it works with, bound by the App from its own.
  struct Uses : ComponentSite {
    template <class From>
    explicit Uses(From& s) : ComponentSite(s), exitPanel(s.exitPanel) {}
    ExitPanel& exitPanel;
  };

 protected:
  Uses app;

 public:
  explicit ExitButton(const Uses& app) : ButtonComponent(app, "BtnExit"), app(app) {}
  void start();
  void pushButton();
};

}  // namespace cr

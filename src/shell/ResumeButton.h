// The exit-or-resume panel's resume button: closes the panel.
#pragma once

#include "components/ButtonComponent.h"
#include "platform/Component.h"

namespace cr {

class ExitPanel;

class ResumeButton : public ButtonComponent {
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
  explicit ResumeButton(const Uses& app) : ButtonComponent(app, "BtnResume"), app(app) {}
  void start();
  void pushButton();
};

}  // namespace cr

// Quick calm: seated, and the downward tour from the crown to the root.
#pragma once

#include "components/ButtonComponent.h"
#include "platform/Component.h"

namespace cr {

class ActivityButton;
class CentreCycle;

class QuickCalmButton : public ButtonComponent {
 public:
  // The collaborators it works with, bound by the App from its own.
  struct Uses : ComponentSite {
    template <class From>
    explicit Uses(From& s) : ComponentSite(s), sitActivityButton(s.sitActivityButton), cycle(s.cycle) {}
    ActivityButton& sitActivityButton;
    CentreCycle& cycle;
  };

 protected:
  Uses app;

 public:
  explicit QuickCalmButton(const Uses& app) : ButtonComponent(app, "BtnQuickCalm"), app(app) {}
  void start();

  void pushButton();
  void show() { activateSelf(); }
  void hide() { deactivateSelf(); }
};

}  // namespace cr

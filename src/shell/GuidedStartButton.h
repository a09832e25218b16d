// The start screen's guided-start button: the same start as the start button, remembering that
// the guided start was chosen.
#pragma once

#include "components/ButtonComponent.h"
#include "platform/Component.h"

namespace cr {

class StartButton;

class GuidedStartButton : public ButtonComponent {
 public:
  // The collaborators it works with, bound by the App from its own.
  struct Uses : ComponentSite {
    template <class From>
    explicit Uses(From& s) : ComponentSite(s), startButton(s.startButton) {}
    StartButton& startButton;
  };

 protected:
  Uses app;

 public:
  explicit GuidedStartButton(const Uses& app) : ButtonComponent(app, "BtnStartGuided"), app(app) {}
  void start();

  void pushButton();
  void show();  // shows the button and clears `guided`
  void hide() { deactivateSelf(); }

  bool chosen() const { return guided; }  // the guided start was chosen

 private:
  bool guided = false;
};

}  // namespace cr

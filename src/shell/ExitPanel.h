// The exit-or-resume panel: the menu key calls it up, it stops time while shown, and it keeps the
// selection on its two buttons so that a controller or remote cannot wander out of it. The options
// card closes while it shows, so nothing lies under it.
#pragma once

#include "platform/Component.h"

namespace cr {

class OptionsButton;

class ExitPanel : public Component {
 public:
  // The collaborators it works with, bound by the App from its own.
  struct Uses : ComponentSite {
    template <class From>
    explicit Uses(From& s) : ComponentSite(s), options(s.options) {}
    OptionsButton& options;
  };

 protected:
  Uses app;

 public:
  explicit ExitPanel(const Uses& app) : Component(app, "exitResumeCode"), app(app) {}
  void start();
  void update();

  void show();  // time scale 0, the four objects on, the exit button selected
  void hide();  // time scale 1 (even while paused: the pause flag stays), the four objects off

  void closeOptions();

  bool panelShown() const { return exitResumePanelOn; }

 private:
  bool exitResumePanelOn = false;
  Node curSelected;                   // the control selected in the current frame
  Node bg, text, btnExit, btnResume;  // "ImgBgExitResume", "txtExitResume", "btnExit", "btnResume"
};

}  // namespace cr

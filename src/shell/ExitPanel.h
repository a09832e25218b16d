// The exit-or-resume panel: the menu key calls it up, it stops time while shown, and it keeps the
// selection on its two buttons so that a controller or remote cannot wander out of it. The options
// card closes while it shows, so nothing lies under it.
#pragma once

#include "app/Component.h"

namespace cr {

class ExitPanel : public Component {
 public:
  explicit ExitPanel(App& app) : Component(app, "exitResumeCode") {}
  void start();
  void update();

  void show();  // time scale 0, the four objects on, the exit button selected
  void hide();  // time scale 1 (even while paused: the pause flag stays), the four objects off

  void closeOptions();

  bool exitResumePanelOn = false;
  Node curSelected;                   // the control selected in the current frame
  Node bg, text, btnExit, btnResume;  // "ImgBgExitResume", "txtExitResume", "btnExit", "btnResume"
};

}  // namespace cr

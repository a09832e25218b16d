// The options button and its menu: the posture dropdown, the sky and sound buttons, with the sleep
// timer, the flow routine and the guided routine, on one card. Opening the menu during the introduction ends the
// introduction at a random centre.
#pragma once

#include "shell/ButtonComponent.h"

namespace cr {

class OptionsButton : public ButtonComponent {
 public:
  explicit OptionsButton(App& app) : ButtonComponent(app, "BtnOptions") {}
  void start();
  // Tells the UI each frame whether the controls may rest (the practice runs: past the start page
  // and the introduction, not paused, no exit panel) and whether the user keeps them shown.
  void update();

  void pushButton();  // closes the menu when open, opens it otherwise
  void openPanel();
  void closePanel();
  void show() { activateSelf(); }
  void hide() { deactivateSelf(); }

  bool panelOpen = false;       // the menu is open
  bool optionsChanged = false;  // the menu has been opened at least once; never cleared
  Node menu_;                  // "OptionsMenu", the list of the menu's own entries
  // The card's settings: the sound levels and the caption size act at once; all are set from what
  // the last run remembered.
  void bindSettings();
  void setCaptionSize(int size);               // 0 small, 1 medium, 2 large
  static constexpr float kCaptionPixels = 46;  // the medium caption's font size, reference pixels

  Node card_;           // "OptionsCard", the card under the menu and the other options
  Toggle keepShown;      // "TogAlwaysShowControls": the controls never fade
  Toggle reducedMotion;  // "TogReducedMotion": the camera's orbit and the swings hold still on screen
  bool practiceRuns() const;
  bool motionHeld() const { return reducedMotion.isOn(); }
};

}  // namespace cr

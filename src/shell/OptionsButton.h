// The options button and its menu: the posture dropdown, the sky and sound buttons, with the sleep
// timer, the flow routine and the guided routine, on one card. Opening the menu during the introduction ends the
// introduction at a random centre.
#pragma once

#include "components/ButtonComponent.h"
#include "platform/Component.h"

namespace cr {

struct AppConfig;
class CentreButton;
class CentreCycle;
class ExitPanel;
class HeadsetConfig;
class Narrator;
class OrbitCamera;
class PanelNextButton;
class PauseButton;
class SelectionScroller;
class StartButton;

class OptionsButton : public ButtonComponent {
 public:
  // The collaborators it works with, bound by the App from its own.
  struct Uses : ComponentSite {
    template <class From>
    explicit Uses(From& s)
        : ComponentSite(s),
          config(s.config),
          headset(s.headset),
          cycle(s.cycle),
          randomCentreButton(s.randomCentreButton),
          camera(s.camera),
          narrator(s.narrator),
          panelNextButton(s.panelNextButton),
          pause(s.pause),
          startButton(s.startButton),
          optionsScroller(s.optionsScroller),
          exitPanel(s.exitPanel) {}
    const AppConfig& config;
    HeadsetConfig& headset;
    CentreCycle& cycle;
    CentreButton& randomCentreButton;
    OrbitCamera& camera;
    Narrator& narrator;
    PanelNextButton& panelNextButton;
    PauseButton& pause;
    StartButton& startButton;
    SelectionScroller& optionsScroller;
    ExitPanel& exitPanel;
  };

 protected:
  Uses app;

 public:
  explicit OptionsButton(const Uses& app) : ButtonComponent(app, "BtnOptions"), app(app) {}
  void start();
  // Tells the UI each frame whether the controls may rest (the practice runs: past the start page
  // and the introduction, not paused, no exit panel) and whether the user keeps them shown.
  void update();

  void pushButton();  // closes the menu when open, opens it otherwise
  void openPanel();
  void closePanel();
  void show() { activateSelf(); }
  void hide() { deactivateSelf(); }

  bool menuOpen() const { return panelOpen; }
  bool everOpened() const { return optionsChanged; }  // the menu has been opened at least once
  // The card under the menu and the other options; the chakra cycle shows and hides it.
  void showCard(bool shown) const { card_.setActive(shown); }
  bool cardShown() const { return card_.activeSelf(); }
  // The card's settings: the sound levels and the caption size act at once; all are set from what
  // the last run remembered.
  void bindSettings();
  void setCaptionSize(int size);               // 0 small, 1 medium, 2 large
  static constexpr float kCaptionPixels = 46;  // the medium caption's font size, reference pixels

  bool practiceRuns() const;
  bool motionHeld() const { return reducedMotion.isOn(); }

 private:
  bool panelOpen = false;       // the menu is open
  bool optionsChanged = false;  // the menu has been opened at least once; never cleared
  Node menu_;                  // "OptionsMenu", the list of the menu's own entries
  Node card_;                  // "OptionsCard", the card under the menu and the other options
  Toggle keepShown;             // "TogAlwaysShowControls": the controls never fade
  Toggle reducedMotion;         // "TogReducedMotion": the camera's orbit and the swings hold still on screen
};

}  // namespace cr
